/*
 * Runs scripted animations on nodes and checks values, callbacks and the finished signal against
 * exact frame numbers. A tween is created for an owner node, filled with property, interval and
 * callback steps, and then driven by the tree's TimeService as frames are stepped. Steps run one
 * after another unless they are made parallel, and a step that takes no time lets the next begin
 * in the same frame. Callbacks write "name@frame" into a shared log, where 0.25 s is 15 frames.
 * The remaining tests end tweens early, by kill(), by freeing nodes or by a missing tree.
 */
#include "engine/time/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/node2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/time_service.h"
#include "engine/ui/control.h"
#include "on_frame.h"

using namespace engine;

namespace {

// A game-like node with a value of its own, counting every write.
struct Gauge : Node2D {
    double level = 0;
    // Lets a test show that a stopped tween makes no more calls to the setter, even ones that
    // would repeat the same value.
    int writes = 0;
    double get_level() const { return level; }
    void set_level(double v) {
        level = v;
        ++writes;
    }
};

struct TweenTest : testing::Test {
    SceneTree tree;
    // The tree owns this node. The tree must be declared before it, since members are initialised
    // in order of declaration.
    Gauge* owner = tree.root()->make_child<Gauge>();
    std::vector<std::string> log;

    // Makes a callback that logs the frame in which it is called, not the one in which it was
    // made.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(tree.frame_count())); };
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) tree.step_fixed_frame();
    }
    // A property given by getter and setter instead of by name, so writes pass through set_level
    // and are counted.
    Property<double> level() { return member_property(&Gauge::get_level, &Gauge::set_level); }
};

}  // namespace

TEST_F(TweenTest, StepsRunInSequenceOnExactFramesAndFinishOnce) {
    auto tween = create_tween(owner);
    tween->tween_property(owner, "position", Vec2{10, 0}, 0.25);
    tween->tween_interval(0.25);
    // Takes no time, so it runs in frame 30, where the interval before it ends.
    tween->tween_callback(note("call"));
    tween->tween_property(owner, "modulate:a", 0.f, 0.25);
    tween->finished.connect(note("finished"));

    step(15);
    EXPECT_EQ(owner->get_position(), (Vec2{10, 0}));
    // The fade has not begun, because its step waits for the interval and the callback.
    EXPECT_EQ(owner->get_modulate().a, 1.f);
    step(15);
    EXPECT_EQ(log, (std::vector<std::string>{"call@30"}));
    step(8);  // 8 of the fade's 15 frames
    EXPECT_NEAR(owner->get_modulate().a, 1 - 8.0 / 15, 1e-6);
    step(30);
    EXPECT_EQ(owner->get_modulate().a, 0.f);
    // The three timed steps last 15 frames each, so the end is at 45. The extra frames up to 68
    // show that finished is not emitted again.
    EXPECT_EQ(log, (std::vector<std::string>{"call@30", "finished@45"}));
    EXPECT_FALSE(tween->is_valid());
    EXPECT_FALSE(tween->is_running());
    // The service lets go of a finished tween even though the test still holds a pointer to it.
    EXPECT_EQ(TimeService::of(tree).tween_count(), 0u);
}

TEST_F(TweenTest, ParallelStepsRunTogetherAndChainWaitsForAll) {
    auto* other = tree.root()->make_child<Node2D>();
    auto tween = create_tween(owner);
    tween->set_parallel(true);
    tween->tween_property(owner, "position:x", 10.f, 0.25);
    tween->tween_property(other, "position:x", 10.f, 0.5);
    tween->tween_callback(note("parallel call"));
    // chain() opens a new step despite the parallel mode, and that step waits for the longest part
    // before it, the 0.5 s move.
    tween->chain().tween_callback(note("after both"));

    // One step joined by parallel(), then a sequence again.
    auto seq = create_tween(owner);
    seq->tween_interval(0.25);
    // parallel() joins just this callback to the interval, so it runs in frame 1. The callback
    // after it waits for the interval to end in frame 15.
    seq->parallel().tween_callback(note("with the interval"));
    seq->tween_callback(note("after the interval"));

    step(15);
    EXPECT_EQ(owner->get_position().x, 10.f);
    EXPECT_EQ(other->get_position().x, 5.f);
    step(15);
    EXPECT_EQ(other->get_position().x, 10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"parallel call@1", "with the interval@1", "after the interval@15",
                                             "after both@30"}));
}

TEST_F(TweenTest, LoopsRestartTheScriptAndFinishAfterTheLast) {
    auto tween = create_tween(owner);
    tween->set_loops(3);
    tween->tween_callback(note("loop"));
    tween->tween_interval(0.1);
    tween->finished.connect(note("finished"));
    step(60);
    // A pass lasts 6 frames and the next one starts in the frame where it ends, hence 6 and 12.
    // The first callback is logged at 1 because no frame runs at time zero.
    EXPECT_EQ(log, (std::vector<std::string>{"loop@1", "loop@6", "loop@12", "finished@18"}));

    // Endless: relative moves add up on every pass; a pass that takes no time runs once a frame.
    owner->set_position({0, 0});
    auto endless = create_tween(owner);
    endless->set_loops();
    endless->tween_property(owner, "position:x", 1.f, 0.1).as_relative();
    int instant = 0;
    auto spinner = create_tween(owner);
    // 0 means endless, the same as no argument above.
    spinner->set_loops(0).tween_callback([&] { ++instant; });
    step(60);
    // 60 frames hold ten passes of 0.1 s, and each adds 1 to the position the last one reached.
    EXPECT_FLOAT_EQ(owner->get_position().x, 10.f);
    EXPECT_EQ(instant, 60);
    EXPECT_TRUE(endless->is_running());
    endless->kill();
    spinner->kill();
    step(6);
    EXPECT_FLOAT_EQ(owner->get_position().x, 10.f);
    EXPECT_EQ(instant, 60);
}

TEST_F(TweenTest, FromAndRelativeShapeTheStartAndEnd) {
    owner->set_position({5, 5});
    std::vector<Vec2> seen;
    auto tween = create_tween(owner);
    tween->tween_property(owner, "position", Vec2{10, 0}, 0.5).as_relative();
    tween->tween_callback([&] { seen.push_back(owner->get_position()); });
    tween->tween_property(owner, "position", Vec2{20, 0}, 0.5).from({0, 0});
    // With both set, the end is counted from the given start: {100, 100} plus {1, 1} is {101,
    // 101}.
    tween->tween_property(owner, "position", Vec2{1, 1}, 0.5).from({100, 100}).as_relative();
    step(15);
    // Halfway from {5, 5} to {15, 5}.
    EXPECT_EQ(owner->get_position(), (Vec2{10, 5}));
    step(15);  // the next step starts from its own value at once
    EXPECT_EQ(seen, (std::vector<Vec2>{{15, 5}}));
    EXPECT_EQ(owner->get_position(), (Vec2{0, 0}));
    step(15);
    EXPECT_EQ(owner->get_position(), (Vec2{10, 0}));
    step(30);
    // Frame 75: the second move ended at 60, so the third is halfway through its 30 frames.
    EXPECT_EQ(owner->get_position(), (Vec2{100.5f, 100.5f}));
    step(15);
    EXPECT_EQ(owner->get_position(), (Vec2{101, 101}));
}

TEST_F(TweenTest, CurvesAreSetPerStepOrForTheStepsThatFollow) {
    auto* panel = tree.root()->make_child<Control>();
    auto tween = create_tween(owner);
    tween->set_parallel();
    tween->tween_property(owner, level(), 1.0, 0.5).set_trans(Trans::Quad).set_ease(Ease::In);
    // Changes the defaults for steps added after this line; the step above keeps its own curve.
    tween->set_trans(Trans::Cubic).set_ease(Ease::Out);
    tween->tween_property(panel, "size", Vec2{100, 0}, 0.5);
    tween->tween_property(panel, "self_modulate", Color{0, 0, 0, 0}, 0.5).set_trans(Trans::Linear);
    step(15);
    // Halfway in time, quadratic ease-in gives 0.5 * 0.5 = 0.25. Cubic ease-out gives 1 - 0.5 *
    // 0.5 * 0.5 = 0.875, so 87.5 of 100, and the linear fade is at one half.
    EXPECT_DOUBLE_EQ(owner->level, 0.25);
    EXPECT_FLOAT_EQ(panel->get_size().x, 87.5f);
    EXPECT_FLOAT_EQ(panel->get_self_modulate().g, 0.5f);
}

TEST_F(TweenTest, ZeroDurationsApplyAtOnceAndAMissingPropertyIsSkipped) {
    std::shared_ptr<Tween> tween;
    tree.root()->make_child<OnFrame>(5, [&] {
        tween = create_tween(owner);
        tween->tween_property(owner, "position", Vec2{3, 4}, 0);
        // The missing name is reported and the step takes no time, in spite of its 0.5 s.
        tween->tween_property(owner, "no_such_value", 1.f, 0.5);
        tween->tween_callback(note("same frame"));
        tween->tween_interval(0.25);
        tween->tween_callback(note("later"));
    });
    // Capturing starts before the frames are stepped, because the tween is built inside frame 5.
    testing::internal::CaptureStderr();
    step(5);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("'no_such_value'"), std::string::npos);
    EXPECT_EQ(owner->get_position(), (Vec2{3, 4}));
    step(30);
    // The interval starts in frame 5 itself, so it ends 15 frames later, in 20.
    EXPECT_EQ(log, (std::vector<std::string>{"same frame@5", "later@20"}));
}

TEST_F(TweenTest, DiesWithItsOwnerWithoutTouchingIt) {
    // The owner tweens itself and is freed halfway.
    auto tween = create_tween(owner);
    tween->tween_property(owner, level(), 1.0, 1.0);
    tween->tween_callback(note("never"));
    tween->finished.connect(note("never finished"));
    step(10);
    EXPECT_TRUE(tween->is_valid());
    // Only 10 of the 60 frames have run, so a tween that outlived its owner would go on to write
    // to a freed node.
    owner->queue_free();
    step(60);
    EXPECT_FALSE(tween->is_valid());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TimeService::of(tree).tween_count(), 0u);
}

TEST_F(TweenTest, AStepWhoseTargetIsFreedIsSkipped) {
    auto* target = tree.root()->make_child<Gauge>();
    auto tween = create_tween(owner);
    tween->tween_property(target, level(), 1.0, 1.0);
    tween->tween_callback(note("next step"));
    tween->tween_property(target, level(), 5.0, 1.0);
    tween->finished.connect(note("finished"));
    tree.root()->make_child<OnFrame>(10, [&] { target->queue_free(); });
    step(20);
    // The target is freed in frame 10 and the tween sees this in frame 11. Both steps on it are
    // skipped there without using up their time, so the callback and finished share that frame.
    // The owner is still alive, so the tween itself goes on.
    EXPECT_EQ(log, (std::vector<std::string>{"next step@11", "finished@11"}));
}

TEST_F(TweenTest, PauseHoldsTheClockAndKillStopsWithoutFinished) {
    auto tween = create_tween(owner);
    tween->tween_interval(0.25);
    tween->tween_callback(note("done"));
    step(10);
    tween->pause();
    EXPECT_FALSE(tween->is_running());
    EXPECT_TRUE(tween->is_valid());
    step(30);
    tween->play();
    step(5);
    // 10 frames ran before the pause and 5 after it, which makes the 15 of the interval. The 30
    // paused frames only shift the end from 15 to 45.
    EXPECT_EQ(log, (std::vector<std::string>{"done@45"}));

    auto killed = create_tween(owner);
    killed->tween_property(owner, level(), 1.0, 0.5);
    killed->finished.connect(note("killed finished"));
    step(15);
    killed->kill();
    int writes = owner->writes;
    step(30);
    EXPECT_EQ(owner->writes, writes);
    // Only the entry of the first tween is there, so kill() did not emit finished.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, NeedsAnOwnerInATree) {
    Node loose;
    testing::internal::CaptureStderr();
    // The result is not null even without a tree. Steps can be added to it as usual, but they do
    // not run.
    auto tween = create_tween(&loose);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NOT IN A TREE"), std::string::npos);
    tween->tween_callback(note("never"));
    EXPECT_FALSE(tween->is_valid());
    step(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, AMaterialParameterTweensByNameWhicheverMaterialTheSpriteCarries) {
    auto* sprite = tree.root()->make_child<Sprite2D>();
    sprite->material = make_material("teleport");
    // The returned pointer is dropped at the end of this statement, and the tween keeps running
    // because the service holds it.
    create_tween(owner)->tween_property(sprite, "material:progress", 1.f, 0.5);
    step(15);
    EXPECT_NEAR(sprite->material->get_float("progress"), 0.5f, 1e-4);
    // A sprite without a material is left alone; other nodes have no such value.
    sprite->material.reset();
    // The tween is only half done here, so it runs its remaining frames against a sprite that has
    // no material.
    step(15);
    // The empty alternative of the variant means that no such property was found.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(find_property(*owner, "material:progress")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(find_property(*sprite, "material:")));
}
