/*
 * Checks in which frame timers fire, both Timer nodes in the tree and the timers that create_timer
 * registers with the tree's TimeService. Handlers record the frame count at each timeout, and the
 * tests compare these numbers with the wait time at 60 frames per second, where 0.25 s is 15
 * frames. Some timers are started or freed while a frame is being processed, because the result
 * must not depend on their place in the tree.
 */
#include "engine/time/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/time/time_service.h"
#include "on_frame.h"

using namespace engine;

namespace {

// Returns the frame numbers at which the signal fired within the given number of fixed frames. The
// timer must be started beforehand.
std::vector<uint64_t> run_and_log(SceneTree& tree, Signal<>& timeout, int frames) {
    std::vector<uint64_t> fired;
    timeout.connect([&] { fired.push_back(tree.frame_count()); });
    for (int i = 0; i < frames; ++i) tree.step_fixed_frame();
    return fired;
}

}  // namespace

TEST(Timer, OneShotFiresOnceRepeatingKeepsItsPhase) {
    SceneTree tree;
    auto* once = tree.root()->make_child<Timer>();
    once->set_one_shot(true);
    once->start(0.25);
    // 60 frames would allow four timeouts of 15 frames, so a single entry shows that it did not
    // repeat.
    EXPECT_EQ(run_and_log(tree, once->timeout, 60), (std::vector<uint64_t>{15}));
    EXPECT_TRUE(once->is_stopped());

    // 0.11 s is 6.6 frames: each timeout lands on the first frame at or past k * 0.11 s.
    SceneTree tree2;
    auto* repeating = tree2.root()->make_child<Timer>();
    repeating->start(0.11);
    // The due times are 6.6, 13.2, 19.8, 26.4 and 33 frames, each rounded up. Counting anew from
    // the late frame would give 7, 14, 21 and 28 instead.
    EXPECT_EQ(run_and_log(tree2, repeating->timeout, 33), (std::vector<uint64_t>{7, 14, 20, 27, 33}));
    EXPECT_FALSE(repeating->is_stopped());
}

TEST(Timer, StartedDuringAFrameCountsFromTheNextWhereverItIsInTreeOrder) {
    SceneTree tree;
    auto* before = tree.root()->make_child<Timer>("Before");
    // This node stands between the two timers, so in frame 10 one has had its turn and the other
    // has not. Both must still fire 15 frames later, in frame 25.
    tree.root()->make_child<OnFrame>(10, [&] {
        before->start(0.25);
        tree.root()->get_node_as<Timer>("After")->start(0.25);
    });
    auto* after = tree.root()->make_child<Timer>("After");
    std::vector<uint64_t> fired;
    before->timeout.connect([&] { fired.push_back(tree.frame_count()); });
    // The added 1000 tells this timer's entries from those of the first.
    after->timeout.connect([&] { fired.push_back(tree.frame_count() + 1000); });
    tree.advance(0.5);
    EXPECT_EQ(fired, (std::vector<uint64_t>{25, 1025}));
}

TEST(Timer, StopPauseRestartAndAutostart) {
    SceneTree tree;
    auto* timer = tree.root()->make_child<Timer>();
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    EXPECT_TRUE(timer->is_stopped());
    EXPECT_EQ(timer->time_left(), 0);

    timer->start(0.5);
    tree.advance(0.25);
    EXPECT_DOUBLE_EQ(timer->time_left(), 0.25);
    timer->set_paused(true);
    tree.advance(1.0);
    // A second passes while paused and the remaining time stays where it was.
    EXPECT_DOUBLE_EQ(timer->time_left(), 0.25);
    EXPECT_EQ(fired, 0);
    timer->set_paused(false);

    timer->stop();
    tree.advance(1.0);
    EXPECT_EQ(fired, 0);
    // Stopping discards the remaining 0.25 s, unlike a pause.
    EXPECT_EQ(timer->time_left(), 0);

    // A restart runs the full wait time again; start() without seconds keeps it.
    timer->start();
    // The 0.5 given to the earlier start(0.5) was kept as the wait time.
    EXPECT_DOUBLE_EQ(timer->time_left(), 0.5);
    tree.advance(0.5);
    EXPECT_EQ(fired, 1);

    auto auto_timer = std::make_unique<Timer>();
    auto_timer->set_wait_time(0.1);
    auto_timer->set_one_shot(true);
    auto_timer->set_autostart(true);
    // Autostart takes effect when the timer enters a tree, not when it is set.
    EXPECT_TRUE(auto_timer->is_stopped());
    Timer* added = tree.root()->add_child(std::move(auto_timer));
    EXPECT_FALSE(added->is_stopped());
    EXPECT_DOUBLE_EQ(added->time_left(), 0.1);
}

TEST(Timer, MayBeFreedFromItsOwnTimeout) {
    SceneTree tree;
    auto* queued = tree.root()->make_child<Timer>();
    int queued_fired = 0;
    queued->timeout.connect([&] {
        ++queued_fired;
        queued->queue_free();
    });
    queued->start(1.0 / 60);
    // The reference turns false once the node is destroyed, so the checks below need not touch the
    // raw pointers.
    NodeRef<Timer> queued_ref(queued);

    // Freed on the spot, in the middle of the tree's walk.
    auto* direct = tree.root()->make_child<Timer>();
    int direct_fired = 0;
    direct->timeout.connect([&] {
        ++direct_fired;
        // This destroys the timer while its own timeout is still being emitted, so neither the
        // emit nor the tree's walk may use it afterwards.
        tree.root()->remove_child(direct);
    });
    direct->start(1.0 / 60);
    NodeRef<Timer> direct_ref(direct);

    tree.advance(0.5);
    // Both timers repeat by default, so a count of 1 after 30 frames shows that they are really
    // gone.
    EXPECT_EQ(queued_fired, 1);
    EXPECT_EQ(direct_fired, 1);
    EXPECT_FALSE(queued_ref);
    EXPECT_FALSE(direct_ref);
}

TEST(SceneTreeTimer, FiresOnceOnItsFrameThenIsReleased) {
    SceneTree tree;
    auto timer = create_timer(tree, 0.5);
    std::vector<uint64_t> fired;
    timer->timeout.connect([&] { fired.push_back(tree.frame_count()); });
    // A time of zero does not fire inside create_timer but in the first frame, hence 1001 below.
    auto zero = create_timer(tree, 0);
    zero->timeout.connect([&] { fired.push_back(tree.frame_count() + 1000); });
    EXPECT_EQ(TimeService::of(tree).timer_count(), 2u);

    tree.advance(0.25);
    EXPECT_DOUBLE_EQ(timer->time_left(), 0.25);
    tree.advance(1.0);
    EXPECT_EQ(fired, (std::vector<uint64_t>{1001, 30}));
    EXPECT_EQ(timer->time_left(), 0);
    // The service drops a timer once it has fired, while the test's shared pointers keep the
    // objects readable.
    EXPECT_EQ(TimeService::of(tree).timer_count(), 0u);
}

TEST(SceneTreeTimer, MadeDuringAFrameCountsFromTheNext) {
    SceneTree tree;
    std::vector<uint64_t> fired;
    std::shared_ptr<SceneTreeTimer> timer;
    tree.root()->make_child<OnFrame>(10, [&] {
        timer = create_timer(tree, 0.25);
        timer->timeout.connect([&] { fired.push_back(tree.frame_count()); });
    });
    tree.advance(1.0);
    // Made in frame 10, so the 15 frames end in 25; the rest of frame 10 is not counted.
    EXPECT_EQ(fired, (std::vector<uint64_t>{25}));
}
