/*
 * Plays a short clip by advancing a scene tree's clock by hand, so the picture index follows
 * exactly from the time given. A stream has to be set before play() has any effect, and the
 * finished signal is counted to tell a clip that ends from one that loops.
 */
#include "engine/ui/video_player.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"

using namespace engine;

TEST(VideoPlayer, PlaysOnTheGameClockAndFinishesOnce) {
    SceneTree tree;
    auto* video = tree.root()->make_child<VideoPlayer>();
    ASSERT_TRUE(video->set_stream(ContentPaths(XENOPSY_CONTENT_DIR), "videos/sample.ogv"));
    EXPECT_EQ(video->get_video_size(), (Vec2{320, 176}));
    EXPECT_EQ(video->get_frame_index(), 0);  // the first picture shows before play
    int finished = 0;
    video->finished.connect([&] { ++finished; });

    tree.advance(0.5);
    EXPECT_EQ(video->get_frame_index(), 0);  // not playing yet
    video->play();
    tree.advance(1.0);  // 24 pictures a second
    EXPECT_EQ(video->get_frame_index(), 24);
    // 2.5 seconds have now passed and the clip lasts 48 / 24 = 2, so it stops on its last picture,
    // index 47.
    tree.advance(1.5);  // the clip has 48 pictures
    EXPECT_FALSE(video->is_playing());
    EXPECT_EQ(video->get_frame_index(), 47);
    EXPECT_EQ(finished, 1);
}

TEST(VideoPlayer, LoopsWithoutFinishing) {
    SceneTree tree;
    auto* video = tree.root()->make_child<VideoPlayer>();
    ASSERT_TRUE(video->set_stream(ContentPaths(XENOPSY_CONTENT_DIR), "videos/sample.ogv"));
    int finished = 0;
    video->finished.connect([&] { ++finished; });
    video->set_loop(true);
    video->play();
    // Half a second into the second round, near picture 12, so the index is below 24 again.
    tree.advance(2.5);
    EXPECT_TRUE(video->is_playing());
    EXPECT_EQ(finished, 0);
    EXPECT_LT(video->get_frame_index(), 24);
}

TEST(VideoPlayer, AMissingClipShowsNothingAndPlayDoesNothing) {
    SceneTree tree;
    auto* video = tree.root()->make_child<VideoPlayer>();
    // The capture has to surround set_stream(), which prints the message.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(video->set_stream(ContentPaths(XENOPSY_CONTENT_DIR), "videos/none.ogv"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MISSING RESOURCE: videos/none.ogv\n");
    video->play();
    EXPECT_FALSE(video->is_playing());
}
