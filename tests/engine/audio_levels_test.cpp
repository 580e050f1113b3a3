/*
 * Checks how decibel settings become the volumes the mixer is given. The first two tests work on
 * the plain conversions and on an AudioBuses built by hand; the rest open an Audio service through
 * the fixture's start(), place players in its tree and read volumes or the chosen bus back. Levels
 * in decibels add up from player to bus to Master, plus a fixed headroom, and a mute on the way
 * brings the result to zero.
 */
#include <cmath>

#include "audio_fixture.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/decibels.h"
#include "engine/audio/music_player.h"

using namespace engine;

TEST(Decibels, ConvertBothWaysWithSilenceAtTheFloor) {
    struct Case {
        double db, linear;
    };
    // Decibels here measure amplitude, 20 * log10(linear): half the amplitude is 20 * log10(0.5) =
    // -6.0206.
    for (Case c : {Case{0.0, 1.0}, {-6.0206, 0.5}, {-20.0, 0.1}, {-60.0, 0.001}, {6.0206, 2.0}}) {
        EXPECT_NEAR(db_to_linear(c.db), c.linear, 1e-4) << c.db;
        EXPECT_NEAR(linear_to_db(c.linear), c.db, 1e-3) << c.linear;
    }
    // The floor and everything under it are silence, and silence maps back onto the floor.
    EXPECT_EQ(db_to_linear(SILENCE_DB), 0.0);
    EXPECT_EQ(db_to_linear(-200.0), 0.0);
    EXPECT_EQ(db_to_linear(std::nan("")), 0.0);
    EXPECT_EQ(linear_to_db(0.0), SILENCE_DB);
    EXPECT_EQ(linear_to_db(-0.5), SILENCE_DB);
    // By the formula 1e-7 would be -140 dB, which lies under the floor and is lifted to it.
    EXPECT_EQ(linear_to_db(1e-7), SILENCE_DB);
    EXPECT_GT(db_to_linear(SILENCE_DB + 0.1), 0.0);

    // 1.0 maps to 128, the loudest mixer volume; values outside 0 to 1 are clamped, so 3.0 is no
    // louder than 1.0.
    for (auto [linear, volume] : {std::pair{1.0, 128}, {0.5, 64}, {0.0, 0}, {3.0, 128}, {-1.0, 0}})
        EXPECT_EQ(mixer_volume(linear), volume) << linear;
}

TEST(AudioBusesMath, StagesMultiplyAndAnyMuteSilences) {
    AudioBuses buses;
    const int sound = AudioBuses::index_of("Sound");
    buses.set_volume_db(sound, -6.0);
    buses.set_volume_db(AudioBuses::MASTER, -4.0);
    // -6 for the bus, -4 for Master and -2 for the voice make -12 dB before headroom.
    EXPECT_NEAR(buses.gain(sound, -2.0), db_to_linear(-12.0 + AudioBuses::HEADROOM_DB), 1e-9);
    // Master does not count twice for voices routed straight to it.
    EXPECT_NEAR(buses.gain(AudioBuses::MASTER), db_to_linear(-4.0 + AudioBuses::HEADROOM_DB), 1e-9);
    buses.set_volume_db(sound, SILENCE_DB);
    EXPECT_EQ(buses.gain(sound), 0.0);
    buses.set_volume_db(sound, 0.0);
    buses.set_mute(AudioBuses::MASTER, true);
    EXPECT_EQ(buses.gain(sound), 0.0);
    EXPECT_EQ(AudioBuses::index_of("sound"), -1);  // names are exact
}

TEST_F(AudioFixture, BusChangesReachChannelsThatAreAlreadyPlaying) {
    start();
    ASSERT_TRUE(audio->is_open()) << "the dummy driver should open";
    auto* player = tree->root()->make_child<AudioStreamPlayer>();
    player->set_stream_path("audio/long.ogg");
    player->set_bus("Sound");
    player->set_volume_db(-2.0);
    audio->set_bus_volume_db("Sound", -6.0);
    player->play();
    const int ch = player->get_channel();
    ASSERT_GE(ch, Audio::AMBIENT_CHANNELS);
    // Worked out apart from the engine's own conversion, so an error there would show: -20 dB
    // gives 128 * 0.1 = 12.8, rounded to 13.
    auto expected = [](double db) { return int(std::lround(128.0 * std::pow(10.0, db / 20.0))); };
    EXPECT_EQ(audio->channel_volume(ch), expected(-8.0 + AudioBuses::HEADROOM_DB));

    // The player is not started again from here on: each setter must itself push the new volume to
    // the sounding channel.
    audio->set_bus_volume_db("Sound", -20.0);
    EXPECT_EQ(audio->channel_volume(ch), expected(-22.0 + AudioBuses::HEADROOM_DB));
    audio->set_bus_volume_db("Master", -6.0);
    EXPECT_EQ(audio->channel_volume(ch), expected(-28.0 + AudioBuses::HEADROOM_DB));
    player->set_volume_db(0.0);
    EXPECT_EQ(audio->channel_volume(ch), expected(-26.0 + AudioBuses::HEADROOM_DB));

    audio->set_bus_mute("Sound", true);
    EXPECT_EQ(audio->channel_volume(ch), 0);
    audio->set_bus_mute("Sound", false);
    audio->set_master_mute(true);
    EXPECT_EQ(audio->channel_volume(ch), 0);
    // A mute leaves the levels as they were, so lifting it returns to 0 - 20 - 6 = -26 dB.
    audio->set_master_mute(false);
    EXPECT_EQ(audio->channel_volume(ch), expected(-26.0 + AudioBuses::HEADROOM_DB));

    // Another bus moving leaves this channel alone.
    audio->set_bus_volume_db("Music", -40.0);
    EXPECT_EQ(audio->channel_volume(ch), expected(-26.0 + AudioBuses::HEADROOM_DB));
}

TEST_F(AudioFixture, MusicFollowsItsBus) {
    start();
    auto* music = tree->root()->make_child<MusicPlayer>();
    music->set_track_path("audio/hum.ogg");
    audio->set_bus_volume_db("Music", -10.0);
    music->play();
    EXPECT_EQ(audio->music_volume(), mixer_volume(db_to_linear(-10.0 + AudioBuses::HEADROOM_DB)));
    audio->set_bus_mute("Music", true);
    EXPECT_EQ(audio->music_volume(), 0);
}

TEST_F(AudioFixture, UnknownBusIsReportedAndRoutesToMaster) {
    start();
    auto* player = tree->root()->make_child<AudioStreamPlayer>();
    // Capture begins after start(), so anything printed while the device opens stays out of the
    // exact comparison.
    testing::internal::CaptureStderr();
    player->set_bus("Sfx");
    audio->set_bus_volume_db("Voices", -3.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "UNKNOWN AUDIO BUS: Sfx\nUNKNOWN AUDIO BUS: Voices\n");
    EXPECT_EQ(player->get_bus(), "Master");
}
