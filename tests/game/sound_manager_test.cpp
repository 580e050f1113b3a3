/*
 * Plays sounds through the sound manager of a started world, steps it by frames or seconds, and
 * checks which players exist and which are playing. A one-shot is asked for, joins the manager as
 * a child at the end of the frame, and leaves after it finishes or is stopped. Tests therefore
 * step a frame between asking and looking. Music, ambience and the click are reached through
 * getters of their own.
 */
#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/music_player.h"
#include "engine/ui/color_rect.h"
#include "game_world.h"

using namespace xenopsy;

namespace {

// The pointers do not own the players, and a later frame may free them, so collect the list again
// after stepping. It follows the order of the children, which lets the tests take index 0 as the
// sound asked for first.
std::vector<engine::AudioStreamPlayer*> one_shots(const SoundManager& sounds) {
    std::vector<engine::AudioStreamPlayer*> out;
    for (const auto& child : sounds.get_children())
        if (child->get_name().starts_with("OneShot"))
            out.push_back(dynamic_cast<engine::AudioStreamPlayer*>(child.get()));
    return out;
}

}  // namespace

TEST_F(GameWorld, OneShotsJoinAtTheEndOfTheFrameOverlapAndLeaveWhenDone) {
    start();
    sounds().play_sound("audio/sounds/one.wav", false);
    sounds().play_sound("audio/sounds/two.wav", true);
    EXPECT_TRUE(one_shots(sounds()).empty()) << "added only at the end of the frame";

    harness->frame();
    auto players = one_shots(sounds());
    ASSERT_EQ(players.size(), 2u);
    for (auto* player : players) {
        EXPECT_TRUE(player->is_playing());
        EXPECT_EQ(player->get_bus(), "Sound");
    }
    // The first sound was asked for with `false` and keeps its plain pitch; the second, with
    // `true`, gets a varied one.
    EXPECT_EQ(players[0]->get_pitch_scale(), 1.0);
    EXPECT_NE(players[1]->get_pitch_scale(), 1.0);

    harness->advance(1.3);  // one second at the lowest pitch lasts 1.25 s
    EXPECT_TRUE(one_shots(sounds()).empty());
}

TEST_F(GameWorld, AStoppedOrRemovedOneShotIsTakenAwayOnce) {
    start();
    sounds().play_sound("audio/sounds/one.wav", false);
    sounds().play_sound("audio/sounds/two.wav", false);
    harness->frame();
    sounds().stop_sound("audio/sounds/two.wav");
    auto players = one_shots(sounds());
    // Stopping only silences the player. It stays among the children until a later frame, so there
    // are still two here.
    ASSERT_EQ(players.size(), 2u);
    EXPECT_TRUE(players[0]->is_playing());
    EXPECT_FALSE(players[1]->is_playing());
    // Someone else frees the other one first.
    players[0]->queue_free();
    // One player is due to go because it was stopped, the other because it was freed from outside.
    // Both must be gone without either being removed twice.
    frames(2);
    EXPECT_TRUE(one_shots(sounds()).empty());
}

// Two plays of one sound: each caller stops its own, and stopping by the sound's path
// reaches the one still playing, not one already stopped before it.
TEST_F(GameWorld, StopSoundStopsTheCallersPlayOrTheFirstStillPlaying) {
    start();
    const auto first = sounds().play_sound("audio/sounds/one.wav", false);
    const auto second = sounds().play_sound("audio/sounds/one.wav", false);
    harness->frame();
    ASSERT_TRUE(first && second);
    // The path is the same for both plays, so only the returned handle can tell which one to stop.
    sounds().stop_sound(second);
    EXPECT_TRUE(first->is_playing());
    EXPECT_FALSE(second->is_playing());

    const auto third = sounds().play_sound("audio/sounds/one.wav", false);
    harness->frame();
    sounds().stop_sound(first);
    // No frame has passed since `first` was stopped, so it can still be among the children under
    // the same path. The search has to pass over it and reach `third`.
    sounds().stop_sound("audio/sounds/one.wav");
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->is_playing());
}

TEST_F(GameWorld, StopSoundsSilencesEffectsMusicAndAmbience) {
    start();
    sounds().shuffle_songs();
    sounds().shuffle_amb();
    sounds().play_sound("audio/sounds/one.wav", false);
    sounds().play_sound("audio/sounds/two.wav", false);  // asked for in the frame of the stop
    harness->frame();
    // No frame runs between this request and the stop, so its player has not joined yet. The frame
    // after the stop would let it in, and it must not be heard then.
    sounds().play_sound("audio/sounds/two.wav", false);
    ASSERT_TRUE(sounds().get_music_player().is_playing());
    ASSERT_TRUE(sounds().get_ambient_player().is_playing());
    sounds().stop_sounds();
    EXPECT_FALSE(sounds().get_music_player().is_playing());
    EXPECT_FALSE(sounds().get_ambient_player().is_playing());
    harness->frame();
    for (auto* player : one_shots(sounds())) EXPECT_FALSE(player->is_playing());
}

TEST_F(GameWorld, MusicAndAmbienceStartOverWhenTheirTrackEnds) {
    start();
    sounds().shuffle_songs();
    sounds().shuffle_amb();
    EXPECT_EQ(sounds().get_music_player().get_track_path(), SoundManager::TRACKS.front().value());
    EXPECT_EQ(sounds().get_ambient_player().get_stream_path(), SoundManager::AMBIENTS.front().value());
    int music_ends = 0, hum_ends = 0;
    sounds().get_music_player().finished.connect([&] { ++music_ends; });
    sounds().get_ambient_player().finished.connect([&] { ++hum_ends; });
    // Ends fall at 0.5 s and 1.0 s and the next would come at 1.5 s, so exactly two are counted
    // for each player.
    harness->advance(1.2);  // the loops are 0.5 s long
    EXPECT_EQ(music_ends, 2);
    EXPECT_EQ(hum_ends, 2);
    EXPECT_TRUE(sounds().get_music_player().is_playing());
    EXPECT_TRUE(sounds().get_ambient_player().is_playing());

    sounds().pause_music(true);
    EXPECT_TRUE(sounds().get_music_player().is_paused());
    sounds().shuffle_songs();  // a new track plays even while paused
    EXPECT_FALSE(sounds().get_music_player().is_paused());
}

TEST_F(GameWorld, RandomPitchKeepsItsDistanceFromTheLastOne) {
    start();
    double last = sounds().random_pitch();
    // The first draw is measured against the normal pitch of 1.0.
    EXPECT_TRUE(last < 0.9 || last > 1.1) << last;
    for (int i = 0; i < 1000; ++i) {
        const double pitch = sounds().random_pitch();
        ASSERT_GE(pitch, 0.8);
        ASSERT_LT(pitch, 1.2);
        // Each draw is compared with the one just before it. After 0.95, for example, the next
        // must be at most 0.85 or at least 1.05. ASSERT ends the loop at the first miss.
        ASSERT_GE(std::abs(pitch - last), 0.1) << pitch << " after " << last;
        last = pitch;
    }
}

TEST_F(GameWorld, TheDarkerRectangleClicksAndTheClickPlayerRestarts) {
    start();
    // Both rectangles are black and equally large, so the name is what sets them apart. They do
    // not overlap: the click at x 500 meets only the plain one, which spans 400 to 600, and the
    // click at x 100 only this one.
    auto* darker = manager().get_current_scene()->make_child<engine::ColorRect>("Darker", engine::BLACK);
    darker->set_size({200, 200});
    auto* other = manager().get_current_scene()->make_child<engine::ColorRect>("Plain", engine::BLACK);
    other->set_rect({{400, 0}, {200, 200}});

    harness->click({500, 100});
    EXPECT_FALSE(sounds().get_click_player().is_playing());
    harness->click({100, 100});
    EXPECT_TRUE(sounds().get_click_player().is_playing());
    EXPECT_EQ(sounds().get_click_player().get_stream_path(), SoundManager::CLICK_SOUND.value());
    // A second click restarts the one player instead of adding another.
    frames(3);
    harness->click({100, 100});
    EXPECT_TRUE(one_shots(sounds()).empty());
    // At 60 frames a second the 3 and 5 frames add up to about 0.13 s, longer than the click, so a
    // player that had not restarted would be silent. Counted from the second click, 5 frames are
    // only about 0.08 s.
    frames(5);
    EXPECT_TRUE(sounds().get_click_player().is_playing()) << "the 0.1 s click started again";
}
