/*
 * Runs AudioStreamPlayer and MusicPlayer nodes in a scene tree and checks when they stop, which
 * channel they hold and what they emit. Time moves with the tree's fixed frames, 60 to the second,
 * so lengths can be checked as exact frame counts without waiting. A player's clock and its mixer
 * channel are separate: a player may lose its channel, or have no device at all, and still finish
 * on time. Each test calls start() before it touches the tree or the service.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/decibels.h"
#include "engine/audio/music_player.h"

using namespace engine;

namespace {
AudioStreamPlayer* add_player(SceneTree& tree, const std::string& path, const std::string& bus = "Sound") {
    auto* p = tree.root()->make_child<AudioStreamPlayer>();
    p->set_stream_path(path);
    p->set_bus(bus);
    return p;
}
}  // namespace

TEST_F(AudioFixture, FinishesOnTheFrameItsLengthAtItsPitchRunsOut) {
    start();
    struct Case {
        double pitch;
        int frames;
    };
    // A one-second sound at 60 frames a second; 1.9 plays as the 2.0 variant.
    for (Case c : {Case{1.0, 60}, {2.0, 30}, {0.5, 120}, {1.9, 30}}) {
        auto* p = add_player(*tree, "audio/tone.wav");
        p->set_pitch_scale(c.pitch);
        int emitted = 0;
        p->finished.connect([&] { ++emitted; });
        p->play();
        // The condition is tested before each step, so the count is the number of frames needed:
        // one second at pitch 2 takes 30. An exact clock at pitch 1.9 would need 60 / 1.9 = 31.6,
        // so 32 frames; 30 shows that the clock follows the variant being played.
        int frames = frames_until([&] { return !p->is_playing(); });
        EXPECT_EQ(frames, c.frames) << "pitch " << c.pitch;
        EXPECT_EQ(emitted, 1);
        EXPECT_EQ(p->get_channel(), -1);
        // The callback refers to this pass's counter, so the player is freed before the counter
        // goes out of scope. The free is queued, and the frame after it carries it out.
        p->queue_free();
        tree->step_fixed_frame();
    }
    EXPECT_DOUBLE_EQ(audio->load("audio/tone.wav")->length_seconds(2.0), 0.5);
}

TEST_F(AudioFixture, FreeingOrStoppingCutsTheChannelWithoutFinishing) {
    start();
    auto* freed = add_player(*tree, "audio/long.wav");
    auto* stopped = add_player(*tree, "audio/long.wav");
    int emitted = 0;
    for (auto* p : {freed, stopped}) p->finished.connect([&] { ++emitted; });
    freed->play();
    stopped->play();
    // Kept in locals because freed is a dangling pointer after the frame below and can't be asked.
    const int freed_channel = freed->get_channel(), stopped_channel = stopped->get_channel();
    ASSERT_NE(freed_channel, stopped_channel);
    EXPECT_TRUE(audio->is_channel_sounding(freed_channel));
    EXPECT_TRUE(audio->is_channel_sounding(stopped_channel));

    auto ref = freed->ref<AudioStreamPlayer>();
    freed->queue_free();
    stopped->stop();
    tree->step_fixed_frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(stopped->is_playing());
    EXPECT_FALSE(audio->is_channel_sounding(freed_channel));
    EXPECT_FALSE(audio->is_channel_sounding(stopped_channel));
    // Six seconds is longer than the five-second sound, so a clock left running would have emitted
    // by now.
    tree->advance(6.0);
    EXPECT_EQ(emitted, 0);
}

TEST_F(AudioFixture, PlayersOverlapOnTheirOwnChannelsAndTheOldestIsCutWhenFull) {
    start();
    // Channels below AMBIENT_CHANNELS are set aside for ambience; the rest are filled exactly, one
    // player to each.
    const int general = Audio::CHANNELS - Audio::AMBIENT_CHANNELS;
    std::vector<AudioStreamPlayer*> players;
    for (int i = 0; i < general; ++i) {
        players.push_back(add_player(*tree, "audio/long.wav"));
        players.back()->play();
    }
    std::vector<bool> used(Audio::CHANNELS, false);
    for (auto* p : players) {
        ASSERT_GE(p->get_channel(), Audio::AMBIENT_CHANNELS);
        EXPECT_FALSE(used[size_t(p->get_channel())]) << "two players share channel " << p->get_channel();
        used[size_t(p->get_channel())] = true;
        EXPECT_TRUE(audio->is_channel_sounding(p->get_channel()));
    }
    // Ambience keeps its own channels even now.
    auto* hum = add_player(*tree, "audio/hum.wav", "Ambient");
    hum->set_loop(true);
    hum->play();
    EXPECT_LT(hum->get_channel(), Audio::AMBIENT_CHANNELS);
    EXPECT_GE(hum->get_channel(), 0);

    // One more sound takes the oldest player's channel; that player still finishes on the clock.
    const int oldest_channel = players.front()->get_channel();
    auto* extra = add_player(*tree, "audio/long.wav");
    extra->play();
    EXPECT_EQ(extra->get_channel(), oldest_channel);
    // Losing the channel sets it to -1, which is why its number was read before extra played.
    EXPECT_EQ(players.front()->get_channel(), -1);
    EXPECT_TRUE(players.front()->is_playing());
    EXPECT_EQ(players[1]->get_channel() >= 0, true);
    // The general players started before any time passed, so five seconds ends the first one
    // although its sound was cut. The half-second hum has gone round ten times by then.
    tree->advance(5.0);
    EXPECT_FALSE(players.front()->is_playing());
    EXPECT_TRUE(hum->is_playing());  // loops never finish
}

TEST_F(AudioFixture, PlayBeforeEnteringTheTreeStartsOnEntry) {
    start();
    auto player = std::make_unique<AudioStreamPlayer>();
    player->set_stream_path("audio/tone.wav");
    // Outside a tree the call is only remembered; add_child carries it out before it returns.
    player->play();
    EXPECT_FALSE(player->is_playing());
    auto* p = tree->root()->add_child(std::move(player));
    EXPECT_TRUE(p->is_playing());
    EXPECT_GE(p->get_channel(), 0);
}

TEST_F(AudioFixture, RestartingAPlayerStartsItsClockAgain) {
    start();
    auto* p = add_player(*tree, "audio/tone.wav");
    int emitted = 0;
    p->finished.connect([&] { ++emitted; });
    p->play();
    tree->advance(0.5);
    // Half the sound is used up here. A clock that carried on would finish in 30 frames; one that
    // starts again needs the full 60.
    p->play();
    EXPECT_EQ(frames_until([&] { return emitted > 0; }), 60);
}

TEST_F(AudioFixture, PausingHoldsTheClock) {
    start();
    auto* own = add_player(*tree, "audio/tone.wav");
    auto* global = add_player(*tree, "audio/tone.wav");
    own->play();
    global->play();
    tree->advance(0.5);
    // Both players have half a second left, 30 frames. The service's pause holds both, and this
    // one holds its player a second time; the two seconds that follow would end either if its
    // clock still ran.
    own->set_paused(true);
    audio->set_paused(true);
    tree->advance(2.0);
    EXPECT_TRUE(own->is_playing());
    EXPECT_TRUE(global->is_playing());
    audio->set_paused(false);
    // The service resumed, but a player paused on its own stays paused.
    EXPECT_EQ(frames_until([&] { return !global->is_playing(); }), 30);
    EXPECT_TRUE(own->is_playing());
    own->set_paused(false);
    EXPECT_EQ(frames_until([&] { return !own->is_playing(); }), 30);
}

TEST_F(AudioFixture, AMissingSoundIsReportedOnceAndPlaysForNoTime) {
    start();
    auto* p = add_player(*tree, "audio/sounds/nothing.ogg");
    auto* q = add_player(*tree, "audio/sounds/nothing.ogg");
    int emitted = 0;
    p->finished.connect([&] { ++emitted; });
    testing::internal::CaptureStderr();
    p->play();
    q->play();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MISSING RESOURCE: audio/sounds/nothing.ogg\n");
    EXPECT_TRUE(p->is_playing());
    // The end comes with the next frame, not inside play(), so finished is emitted even for a
    // sound of no length.
    tree->step_fixed_frame();
    EXPECT_EQ(emitted, 1);
    EXPECT_FALSE(q->is_playing());
}

TEST_F(AudioFixture, MusicLoopsPausesAndGivesWayToTheNextMusic) {
    write("audio/jingle.json", R"({"type": "loop", "length": 1.0, "partials": [{"frequency": 440}]})");
    start();
    auto* music = tree->root()->make_child<MusicPlayer>();
    music->set_track_path("audio/hum.ogg");
    music->play();
    EXPECT_DOUBLE_EQ(music->get_track()->length_seconds(), 0.5);
    // Six rounds of the half-second track: music loops unless set_loop(false) is called.
    tree->advance(3.0);
    EXPECT_TRUE(music->is_playing());
    EXPECT_TRUE(audio->is_music_sounding());
    music->set_paused(true);
    EXPECT_TRUE(music->is_paused());
    music->play();  // a fresh start plays even while paused
    EXPECT_FALSE(music->is_paused());

    auto* jingle = tree->root()->make_child<MusicPlayer>();
    jingle->set_track_path("audio/jingle.ogg");
    jingle->set_loop(false);
    int finished = 0;
    jingle->finished.connect([&] { ++finished; });
    jingle->play();
    // This frame is already one of the jingle's 60, so 59 remain for the count below.
    tree->step_fixed_frame();
    EXPECT_FALSE(music->is_playing());
    EXPECT_EQ(frames_until([&] { return finished > 0; }), 59);
    EXPECT_FALSE(jingle->is_playing());
}

TEST_F(AudioFixture, WithoutADevicePlayGoesOnSilentlyAndOnTime) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    testing::internal::CaptureStderr();
    start();
    std::string err = testing::internal::GetCapturedStderr();
    // Put back before the first check, so a failing assertion can't leave the bad driver set for
    // later tests. A variable that was not set is removed again, which is not the same as setting
    // it to an empty string.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(audio->is_open());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("AUDIO UNAVAILABLE: ", 0), 0u) << err;
    auto* p = add_player(*tree, "audio/tone.wav");
    audio->set_bus_volume_db("Sound", -6.0);
    p->play();
    // Channels are still handed out and their volumes worked out without a device, so callers need
    // no separate path.
    EXPECT_EQ(audio->channel_volume(p->get_channel()), mixer_volume(db_to_linear(-6.0 + AudioBuses::HEADROOM_DB)));
    EXPECT_EQ(frames_until([&] { return !p->is_playing(); }), 60);
}
