/*
 * Steps a SceneTree by hand and checks in which frame a coroutine task resumes after a timed wait,
 * a signal, a condition or a nested task. A task runs inside start() up to its first suspension,
 * and polls in later frames resume it from there. The coroutines report through pointers to the
 * test's locals, either a waking frame number or lines in a log whose order is compared. Fixed
 * frames run at 60 to the second, so 0.5 s is expected to take 30 of them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Leaves *woke_frame alone until the wait ends. The callers start it at 0 and read 0 as still
// waiting, which works because the earliest wake is in frame 1.
Task<> wait_and_note(SceneTree* tree, double seconds, uint64_t* woke_frame) {
    co_await wait(seconds);
    *woke_frame = tree->frame_count();
}

Task<> next_frame_and_note(SceneTree* tree, uint64_t* woke_frame) {
    co_await next_frame();
    *woke_frame = tree->frame_count();
}

// Starts one task from its process hook, in the middle of a frame.
struct StartsInProcess : Node {
    SceneTree* clock;
    double seconds;
    uint64_t* woke;
    StartsInProcess(SceneTree* t, double s, uint64_t* w) : clock(t), seconds(s), woke(w) {}
    void process(double) override {
        // A negative time selects next_frame() here, so this node cannot be used to test a
        // negative wait().
        if (seconds < 0)
            start(next_frame_and_note(clock, woke));
        else
            start(wait_and_note(clock, seconds, woke));
        // Without this the hook would start another task in the following frame, and the later
        // wakes would overwrite *woke.
        set_process(false);
    }
};

// Records the destruction of the coroutine frame that holds it, whether the body ran to its end or
// was cancelled while suspended.
struct Sets {
    bool* flag;
    explicit Sets(bool* f) : flag(f) {}
    ~Sets() { *flag = true; }
};

}  // namespace

TEST(TaskWaits, WaitWakesInTheFrameThatEndsAtTheDeadline) {
    struct Case {
        double seconds;
        int start_after_frames;
        // Frames from the start to the wake. A partial frame counts as a whole one: 0.51 s is 30.6
        // frames, so 31. Zero, negative and half-frame waits still take one frame.
        uint64_t frames;
    };
    // Fixed frames end on truncated nanoseconds (1/60 s is not whole), so starts at several frames.
    const std::vector<Case> cases = {
        {0.5, 0, 30}, {0.5, 7, 30},  {1.0 / 60, 0, 1}, {1.0 / 60, 1, 1}, {1.0 / 60, 2, 1}, {2.0 / 60, 59, 2},
        {0.1, 13, 6}, {0.51, 0, 31}, {1.0, 31, 60},    {0.0, 3, 1},      {-1.0, 3, 1},     {1.0 / 120, 5, 1},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        for (int i = 0; i < c.start_after_frames; ++i) tree.step_fixed_frame();
        uint64_t woke = 0;
        tree.root()->start(wait_and_note(&tree, c.seconds, &woke));
        // The limit makes a wait that does not end fail the comparison instead of hanging; the
        // longest case needs 60 frames.
        for (int i = 0; i < 100 && woke == 0; ++i) tree.step_fixed_frame();
        EXPECT_EQ(woke - uint64_t(c.start_after_frames), c.frames) << c.seconds << " s after " << c.start_after_frames;
    }
}

TEST(TaskWaits, WaitsStartedInsideAFrameAndWithUnevenFrames) {
    SceneTree tree;
    // 15 frames pass first, so the two nodes made below are processed for the first time in frame
    // 16.
    tree.advance(0.25);
    uint64_t woke_wait = 0, woke_next = 0;
    tree.root()->make_child<StartsInProcess>(&tree, 0.5, &woke_wait);
    tree.root()->make_child<StartsInProcess>(&tree, -1.0, &woke_next);
    tree.advance(1.0);
    // Both started in frame 16's process.
    EXPECT_EQ(woke_wait, 16u + 30u);
    // The poll of frame 16 itself does not count as the next frame for a task started during that
    // frame.
    EXPECT_EQ(woke_next, 17u);

    uint64_t woke = 0;
    tree.root()->start(wait_and_note(&tree, 0.5, &woke));
    uint64_t before = tree.frame_count();
    // Three long frames of 0.2 s: after two only 0.4 s have passed, and the third reaches 0.6 s,
    // past the 0.5 s deadline. The wait follows elapsed time, not a number of frames.
    tree.step(SceneTree::NS_PER_SECOND / 5);
    tree.step(SceneTree::NS_PER_SECOND / 5);
    EXPECT_EQ(woke, 0u);
    tree.step(SceneTree::NS_PER_SECOND / 5);
    EXPECT_EQ(woke, before + 3);
}

TEST(TaskWaits, SignalArgumentsAreDeliveredFromTheFirstEmitAfterTheSuspension) {
    Log log;
    SceneTree tree;
    Signal<> ping;
    Signal<std::string> named;
    Signal<std::string, int> scored;
    // As a static function the coroutine keeps its arguments in its own frame. The captures of a
    // coroutine lambda would live in the lambda object and be gone once that is destroyed.
    struct Listens {
        static Task<> run(Log* log, Signal<>* ping, Signal<std::string>* named, Signal<std::string, int>* scored) {
            co_await next(*ping);
            log->push_back("ping");
            // A signal with one argument yields an optional of that type; with two, as for scored
            // below, an optional tuple.
            std::optional<std::string> name = co_await next(*named);
            log->push_back(name.value_or("gone"));
            auto first_score = co_await next(*scored);
            auto [who, score] = first_score.value();
            log->push_back(who + " " + std::to_string(score));
            std::optional<std::tuple<std::string, int>> again = co_await next(*scored);
            log->push_back(std::get<0>(again.value()));
        }
    };
    bool emit_in_frame = false;
    tree.process_frame.connect([&](double) {
        if (emit_in_frame) scored.emit("in frame", 0);
    });
    tree.root()->start(Listens::run(&log, &ping, &named, &scored));
    named.emit("too early");  // not yet awaited: lost
    ping.emit();
    // The second ping has no effect, because the task resumes once and then waits on named.
    ping.emit();
    EXPECT_EQ(log, Log{});  // a signal wakes the task at the next poll, not inside the emit
    tree.step_fixed_frame();
    EXPECT_EQ(log, Log{"ping"});
    named.emit("first");
    // The awaiter keeps the arguments of the first emit, so "second" is dropped although the task
    // has not resumed yet.
    named.emit("second");
    tree.step_fixed_frame();
    scored.emit("Zorp", 42);
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"ping", "first", "Zorp 42"}));
    emit_in_frame = true;  // fired before the poll: wakes in the same frame
    tree.step_fixed_frame();
    EXPECT_EQ(log.back(), "in frame");
    EXPECT_EQ(tree.root()->tasks().size(), 0u);
    // No connection remains on the three signals once their awaits are over.
    EXPECT_EQ(ping.connection_count() + named.connection_count() + scored.connection_count(), 0u);
}

namespace {
// Finishes without suspending, so a caller that awaits it carries on within the same call.
Task<int> add_now(int a, int b) { co_return a + b; }

Task<int> add_next_frame(int a, int b) {
    co_await next_frame();
    co_return a + b;
}

Task<std::string> echo_after(std::string text, double seconds) {
    co_await wait(seconds);
    co_return text + "!";
}

// Two nested waits of one frame each: "deep" becomes "deep!" after the first and "deep!!" after
// the second.
Task<std::string> echo_twice(std::string text) {
    std::string once = co_await echo_after(text, 1.0 / 60);
    co_return co_await echo_after(once, 1.0 / 60);
}

// Suspends before throwing, so the error appears during a later poll and not inside start().
Task<> fails() {
    co_await next_frame();
    throw std::runtime_error("probe broke");
}

// The wait far outlasts the test, so the guard can fire only when the suspended coroutine is
// destroyed.
Task<> forever(bool* destroyed) {
    Sets guard(destroyed);
    co_await wait(1e6);
}

Task<> nests(Log* log, bool* inner_destroyed, bool* outer_destroyed) {
    Sets guard(outer_destroyed);
    int now = co_await add_now(1, 2);  // no suspension
    log->push_back("now " + std::to_string(now));
    int later = co_await add_next_frame(now, 4);
    log->push_back("later " + std::to_string(later));
    std::string text = "deep";
    log->push_back(co_await echo_twice(text));
    // An exception from a nested task is rethrown at the co_await, where the parent can catch it
    // and go on.
    try {
        co_await fails();
    } catch (const std::exception& e) {
        log->push_back(e.what());
    }
    co_await forever(inner_destroyed);
}
}  // namespace

TEST(TaskWaits, NestedTasksReturnResultsAndErrorsAndDieWithTheirParent) {
    Log log;
    SceneTree tree;
    bool inner = false, outer = false;
    Node* node = tree.root()->make_child<Node>("N");
    node->start(nests(&log, &inner, &outer));
    EXPECT_EQ(log, Log{"now 3"});
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"now 3", "later 7"}));
    // The first echo ends in this frame and the second begins, so nothing new is logged until the
    // frame after.
    tree.step_fixed_frame();
    EXPECT_EQ(log.size(), 2u);
    tree.step_fixed_frame();
    EXPECT_EQ(log.back(), "deep!!");
    tree.step_fixed_frame();
    EXPECT_EQ(log.back(), "probe broke");
    // The node counts just the outer task; the nested one that is still waiting belongs to its
    // parent.
    EXPECT_EQ(node->tasks().size(), 1u);
    // Freeing the node destroys its suspended task, and that destroys the nested one, so both
    // guards fire.
    node->queue_free();
    tree.step_fixed_frame();
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer);
}

TEST(TaskWaits, AnEscapingErrorEndsTheTaskWithOneLine) {
    SceneTree tree;
    Node* node = tree.root()->make_child<Node>("Scanner");
    node->start(fails());
    testing::internal::CaptureStderr();
    tree.step_fixed_frame();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TASK OF 'Scanner' FAILED: probe broke\n");
    EXPECT_EQ(node->tasks().size(), 0u);
}

namespace {
// Even a wait of zero suspends, which separates the "start" line from the "woke" line by a poll.
Task<> note_start_and_wake(Log* log, std::string tag) {
    log->push_back(tag + " start");
    co_await wait(0.0);
    log->push_back(tag + " woke");
}

// Runs inside a poll while it adds tasks to its own node and to one that comes before it in the
// tree. The "start" lines fall between "before" and "after" because start() runs the new body at
// once.
Task<> spawner(Node* self, Node* earlier, Log* log) {
    co_await next_frame();
    log->push_back("spawner before");
    self->start(note_start_and_wake(log, "same node"));
    earlier->start(note_start_and_wake(log, "other node"));
    log->push_back("spawner after");
    co_await next_frame();
    log->push_back("spawner done");
}
}  // namespace

TEST(TaskWaits, TasksStartedFromATaskRunAtOnceAndWakeFromTheNextPoll) {
    Log log;
    SceneTree tree;
    Node* earlier = tree.root()->make_child<Node>("Earlier");
    Node* self = tree.root()->make_child<Node>("Self");
    self->start(spawner(self, earlier, &log));
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"spawner before", "same node start", "other node start", "spawner after"}));
    log.clear();
    tree.step_fixed_frame();
    // Earlier comes first in the tree, so its task resumes first. On Self the spawner was started
    // before the task it spawned, so it resumes before it.
    EXPECT_EQ(log, (Log{"other node woke", "spawner done", "same node woke"}));
}

TEST(TaskWaits, WaitUntilChecksNowThenOnceAFrame) {
    Log log;
    SceneTree tree;
    int level = 5;
    struct Watches {
        static Task<> run(Log* log, int* level) {
            // 5 >= 5 holds already, so the task does not suspend and "already" is logged within
            // start().
            co_await wait_until([&] { return *level >= 5; });
            log->push_back("already");
            co_await wait_until([&] { return *level >= 8; });
            log->push_back("reached");
        }
    };
    tree.root()->start(Watches::run(&log, &level));
    EXPECT_EQ(log, Log{"already"});
    level = 7;
    tree.advance(0.5);
    EXPECT_EQ(log.size(), 1u);
    level = 8;
    // Changing the value wakes nothing by itself; the condition is tested again in the next frame.
    EXPECT_EQ(log.size(), 1u);
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"already", "reached"}));
}
