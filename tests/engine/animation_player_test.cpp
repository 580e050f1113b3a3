/*
 * Drives an animation player frame by frame and checks the values it writes, the frames its
 * signals and callbacks land on, and the errors it prints. The fixture puts the player and a fade
 * control side by side under one stage, so track paths start with ".." to climb from the player to
 * the stage. Events are logged with the tree's frame number, which lets a test pin them to an
 * exact frame. Sixty fixed frames make one second, so the shared half-second fade takes 30.
 */
#include "engine/time/animation_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/node2d.h"
#include "engine/ui/control.h"
#include "on_frame.h"

using namespace engine;

namespace {

// A stage holding an animation player and a full-screen fade rectangle beside it.
struct AnimationTest : testing::Test {
    // The tree must be declared first, because the members below are built from its root in
    // declaration order.
    SceneTree tree;
    Node2D* stage = tree.root()->make_child<Node2D>("Stage");
    AnimationPlayer* player = stage->make_child<AnimationPlayer>("Player");
    Control* fade = stage->make_child<Control>("Fade");
    std::vector<std::string> log;

    // Registers a fade from alpha 0 to 1 over 0.5 s and logs each finish, so tests that expect an
    // empty log also prove that nothing finished.
    AnimationTest() {
        Animation fade_to_black;
        fade_to_black.length = 0.5;
        fade_to_black.add_track("../Fade", "modulate:a").key(0, 0.f).key(0.5, 1.f);
        player->add_animation("fade_to_black", std::move(fade_to_black));
        player->animation_finished.connect([this](const std::string& name) { note("finished " + name); });
    }
    // Adds the current frame number, as in "finished fade_to_black@30".
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(tree.frame_count())); }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) tree.step_fixed_frame();
    }
    float alpha() const { return fade->get_modulate().a; }
};

}  // namespace

TEST_F(AnimationTest, PlaysForwardsAndBackwardsOnExactFrames) {
    // A value that is neither end of the fade, so the 0 seen after play can only have been written
    // by the player.
    fade->set_modulate(WHITE.with_alpha(0.7f));
    player->play("fade_to_black");
    EXPECT_EQ(alpha(), 0.f);  // the start values are set at once
    EXPECT_TRUE(player->is_playing());
    EXPECT_EQ(player->get_current_animation(), "fade_to_black");
    step(15);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    step(15);
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->get_current_animation(), "");

    // Nothing is playing now, so the backwards run begins at the end, with alpha 1.
    player->play_backwards("fade_to_black");
    EXPECT_EQ(alpha(), 1.f);
    step(15);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    // Runs 15 frames past the end of the fade; the log must still hold just one finish for this
    // run, at frame 60.
    step(30);
    EXPECT_EQ(alpha(), 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"finished fade_to_black@30", "finished fade_to_black@60"}));
}

TEST_F(AnimationTest, PlayingAgainCarriesOnOrTurnsRoundAndStopHalts) {
    player->play("fade_to_black");
    step(10);
    player->play("fade_to_black");  // no restart
    step(5);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    // Turns round at 0.25 s without jumping to the end, so 15 frames are enough to reach 0.
    player->play_backwards("fade_to_black");
    step(15);
    EXPECT_EQ(alpha(), 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"finished fade_to_black@30"}));

    player->play("fade_to_black");
    step(15);
    player->stop();
    step(30);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);  // values stay where they were
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(log.size(), 1u);
    // A seek writes the values at once even when stopped: 0.125 of 0.5 s is a quarter of the fade.
    // With false, as below, it leaves them alone.
    player->seek(0.125);
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    player->seek(0.5, false);
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    player->play("fade_to_black");  // after a stop: from the start
    EXPECT_EQ(alpha(), 0.f);
}

TEST_F(AnimationTest, StartedDuringAFrameCountsFromTheNextWhereverItIsInTreeOrder) {
    // A caller before the player in tree order, then one after it.
    stage->move_child(stage->make_child<OnFrame>(10, [&] { player->play("fade_to_black"); }), 0);
    step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"finished fade_to_black@40"}));

    log.clear();
    stage->make_child<OnFrame>(50, [&] { player->play("fade_to_black"); });
    step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"finished fade_to_black@80"}));
}

TEST_F(AnimationTest, LoopsWrapWithoutFinishing) {
    Animation floating;
    floating.length = 1;
    floating.loop = true;
    floating.add_track("..", "position:y").key(0, 0.f, Trans::Sine).key(0.5, -10.f, Trans::Sine).key(1, 0.f);
    player->add_animation("floating", std::move(floating));
    player->play("floating");
    step(15);
    float quarter = stage->get_position().y;
    EXPECT_FLOAT_EQ(quarter, -5.f);  // sine in-out is half way at half its span
    // One whole turn of 60 frames goes from 0.25 s to 1.25 s, which wraps back to 0.25 s and so to
    // the same height.
    step(60);
    EXPECT_FLOAT_EQ(stage->get_position().y, quarter);
    step(120);
    EXPECT_TRUE(player->is_playing());
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationTest, CallbackKeysFireAsTheHeadPassesThem) {
    Animation blink;
    blink.length = 0.5;
    // A key at time 0 fires in the first frame after play, not inside the call, hence "start@1"
    // below.
    blink.add_callback(0, [&] { note("start"); });
    // Given by name only, so the function is looked up among those bound on the player.
    blink.add_callback(0.25, "middle");
    blink.add_callback(0.5, [&] { note("end"); });
    player->bind_callback("middle", [&] { note("middle"); });
    player->add_animation("blink", std::move(blink));

    player->play("blink");
    step(30);
    player->play_backwards("blink");
    step(30);
    // Backwards, the keys fire in reverse: the end key in the first frame, 31, and the middle one
    // at 30 + 15 = 45. A key at the last moment still comes before the finish.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "middle@15", "end@30", "finished blink@30", "end@31",
                                             "middle@45", "start@60", "finished blink@60"}));

    // Looping: each key once per turn.
    Animation ticking;
    ticking.length = 0.5;
    ticking.loop = true;
    ticking.add_callback(0.25, [&] { note("tick"); });
    player->add_animation("ticking", std::move(ticking));
    log.clear();
    player->play("ticking");
    step(90);
    // Play began at frame 60, so the ticks fall at 60 + 15 and then every 30 frames; the wrap
    // neither skips nor repeats one.
    EXPECT_EQ(log, (std::vector<std::string>{"tick@75", "tick@105", "tick@135"}));
}

TEST_F(AnimationTest, ACallbackMayFreeThePlayer) {
    Animation last;
    last.length = 0.5;
    // The removed node is handed back to the caller and dropped here, which destroys the player
    // while it is still running its callbacks.
    last.add_callback(0.25, [&] { stage->remove_child(player); });
    // Due at the same moment as the one above, so it shows that the player stops touching its own
    // data once it is gone.
    last.add_callback(0.25, [&] { note("after the free"); });
    player->add_animation("last", std::move(last));
    NodeRef<AnimationPlayer> ref(player);
    player->play("last");
    step(30);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationTest, BindsGameValuesAndReportsTracksItCannotBind) {
    float glow = 0;
    // Makes a plain variable animatable through a getter and a setter, registered under the path
    // and name the track uses.
    player->bind_property<float>("..", "glow", {[&](Node&) { return glow; }, [&](Node&, const float& v) { glow = v; }});
    Animation mixed;
    mixed.length = 1;
    mixed.add_track("..", "glow").key(0, 0.f).key(1, 2.f);
    mixed.add_track("../Missing", "position").key(0, Vec2{1, 1});
    // The node and property exist, but alpha is a single number and the key holds a Vec2, so the
    // track cannot bind.
    mixed.add_track("../Fade", "modulate:a").key(0, Vec2{1, 1});
    mixed.add_track("../Fade", "visible").key(0, true).key(0.5, false);
    mixed.add_callback(0.1, "unbound");
    player->add_animation("mixed", std::move(mixed));

    testing::internal::CaptureStderr();
    player->play("mixed");
    // An unknown name is reported and leaves "mixed" playing, as the last check shows.
    player->play("nonexistent");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("NO NODE AT '../Missing'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("HAS NO Vec2 PROPERTY 'modulate:a'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("NO CALLBACK NAMED 'unbound'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("ANIMATION NOT FOUND: 'nonexistent'"), std::string::npos) << errors;

    // Frame 29 is at 0.483 s, just short of the key at 0.5 s; the next frame reaches it, with glow
    // half way to 2.
    step(29);
    EXPECT_TRUE(fade->is_visible());  // bool keys jump, they do not blend
    step(1);
    EXPECT_FALSE(fade->is_visible());
    EXPECT_FLOAT_EQ(glow, 1.f);
    EXPECT_EQ(player->get_current_animation(), "mixed");
}
