/*
 * Checks how long the coroutine frames of tasks live compared with the nodes that started them.
 * Nodes and guards inside the frames write to one log as they are destroyed, and the order of its
 * entries shows which went first and whether a task ever woke again. The tests end tasks by
 * freeing or dropping the node, destroying the tree, cancelling a handle or killing all tasks,
 * from outside and from within the task itself. Others cover pausing outside the tree and the
 * order in which tasks wake.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A node that logs its destruction; its frames read it from their guards.
struct Tracked : Node {
    Log* log;
    Tracked(std::string name, Log* l) : Node(std::move(name)), log(l) {}
    ~Tracked() override { log->push_back("dtor " + get_name()); }
};

struct Processing : Tracked {
    using Tracked::Tracked;
    void process(double) override { log->push_back("process " + get_name()); }
};

// Lives in a frame; reading the node in its destructor trips ASan if the node went first.
struct FrameGuard {
    // Copied out of the node because a node dropped by hand destroys its frames only in ~Node,
    // when the Tracked part is already gone. For the same reason the node is kept as a plain Node,
    // whose name can still be read then.
    Log* log;
    const Node* node;
    explicit FrameGuard(Tracked* n) : log(n->log), node(n) {}
    ~FrameGuard() { log->push_back("frame " + node->get_name()); }
};

// Leaves "resumed" in the log if the wait of 1 s ends, and "frame" whenever its frame is
// destroyed, whether it woke or not.
Task<> sleeper(Tracked* self) {
    FrameGuard guard(self);
    co_await wait(1.0);
    self->log->push_back("resumed " + self->get_name());
}

// Does not end by itself, so ticks tells exactly how many frames have polled it.
Task<> ticker(Tracked* self, int* ticks) {
    FrameGuard guard(self);
    for (;;) {
        co_await next_frame();
        ++*ticks;
    }
}

// Has no guard, so only waking leaves a trace. The tag is taken by value and so lives in the frame
// while the task waits.
Task<> logs_after(Tracked* self, double seconds, std::string tag) {
    co_await wait(seconds);
    self->log->push_back(tag);
}

class TaskLifetime : public testing::Test {
protected:
    template <typename T = Tracked>
    T* add(const char* name, Node* parent = nullptr) {
        return (parent ? parent : tree.root())->make_child<T>(name, &log);
    }

    Log log;  // outlives the tree, whose nodes log their destruction
    SceneTree tree;
};

}  // namespace

// Uses no fixture, because each case needs a tree of its own that it can destroy midway. The log
// is declared before the tree so that it is still there when the nodes write to it.
TEST(TaskFreeing, FramesGoBeforeAnyDestructorAndNeverResume) {
    enum class End { QueueFree, TreeDestroyed, DroppedAfterRemove };
    struct Case {
        End end;
        Log expected;
    };
    // queue_free and the tree's own teardown destroy the frames of the whole subtree before any
    // destructor; a node dropped by hand only gets the fallback in ~Node, after its own subclass.
    const std::vector<Case> cases = {
        {End::QueueFree, {"frame P", "frame C", "dtor P", "dtor C"}},
        {End::TreeDestroyed, {"frame P", "frame C", "dtor P", "dtor C"}},
        {End::DroppedAfterRemove, {"dtor P", "frame P", "frame C", "dtor C"}},
    };
    for (const Case& c : cases) {
        Log log;
        auto tree = std::make_unique<SceneTree>();
        auto* parent = tree->root()->make_child<Tracked>("P", &log);
        auto* child = parent->make_child<Tracked>("C", &log);
        parent->start(sleeper(parent));
        child->start(sleeper(child));
        // Half of the 1 s wait, so both tasks are suspended when the case ends them.
        tree->advance(0.5);
        if (c.end == End::QueueFree) {
            parent->queue_free();
            tree->step_fixed_frame();
            EXPECT_EQ(tree->root()->get_child_count(), 0u);
            tree->advance(2.0);  // well past the waits' deadlines
        } else if (c.end == End::TreeDestroyed) {
            tree.reset();
        } else {
            // remove_child hands over ownership, and reset destroys the node on the spot, without
            // the frame step that queue_free waits for.
            tree->root()->remove_child(parent).reset();
            tree->advance(2.0);
        }
        EXPECT_EQ(log, c.expected) << int(c.end);
    }
}

// queue_free does not cut the running code short: the task goes on to its next co_await and is not
// resumed after that. The frame and then the node go at the end of the same frame step, so the log
// stops at four entries.
TEST_F(TaskLifetime, QueueFreeFromOwnTaskFinishesTheStepAndNothingMoreRuns) {
    auto* node = add("N");
    struct Frees {
        static Task<> run(Tracked* self) {
            FrameGuard guard(self);
            co_await next_frame();
            self->log->push_back("freeing");
            self->queue_free();
            self->log->push_back("still running");
            co_await next_frame();
            self->log->push_back("resumed after free");
        }
    };
    node->start(Frees::run(node));
    // Started after the first: it would wake in the same poll, but its node is on the way out.
    node->start(logs_after(node, 0.0, "second task woke"));
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"freeing", "still running", "frame N", "dtor N"}));
    tree.advance(1.0);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TaskLifetime, RemovedNodePausesAndResumesWhenItReenters) {
    auto* node = add("N");
    auto* other = tree.root()->make_child<Node>("Other");
    int ticks = 0;
    node->start(ticker(node, &ticks));
    node->start(logs_after(node, 0.25, "wait over"));
    tree.advance(0.1);
    // 0.1 s is 6 frames, with one tick for each.
    EXPECT_EQ(ticks, 6);

    std::unique_ptr<Node> owned = tree.root()->remove_child(node);
    // The wait was due at 0.25 s, and the clock reaches 0.6 s with the node away. The clock runs
    // on for a removed node, so the wait ends on the first frame after its return.
    tree.advance(0.5);  // the wait's deadline passes while the node is away
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(log, Log{});

    tree.root()->add_child(std::move(owned));
    tree.step_fixed_frame();
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(log, Log{"wait over"});

    node->reparent(other);  // a move inside the tree keeps the tasks going
    tree.step_fixed_frame();
    EXPECT_EQ(ticks, 8);
    // The wait has finished, so only the ticker is left.
    EXPECT_EQ(node->tasks().size(), 1u);
}

TEST_F(TaskLifetime, TaskStartedOutsideTheTreeRunsAtOnceAndCountsFromItsFirstPoll) {
    // Moves the tree's clock away from zero, so a wait measured from zero would give a different
    // result.
    tree.advance(1.0);
    auto owned = std::make_unique<Tracked>("N", &log);
    struct Logs {
        static Task<> run(Tracked* self) {
            self->log->push_back("started");
            co_await wait(0.5);
            self->log->push_back("woke");
        }
    };
    Tracked* node = owned.get();
    // Runs the task at once up to its first co_await, even without a tree.
    node->start(Logs::run(node));
    EXPECT_EQ(log, Log{"started"});
    tree.advance(1.0);
    tree.root()->add_child(std::move(owned));
    // 30 frames. The first one only arms the wait, which makes the 31st the frame where it ends.
    tree.advance(0.5);  // the first poll arms the wait: it ends 0.5 s after that frame
    EXPECT_EQ(log, Log{"started"});
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"started", "woke"}));
}

TEST_F(TaskLifetime, CancelByHandleAndKillAll) {
    auto* node = add("N");
    TaskHandle first = node->start(sleeper(node));
    TaskHandle second = node->start(sleeper(node));
    EXPECT_TRUE(first.is_alive());
    first.cancel();
    EXPECT_FALSE(first.is_alive());
    EXPECT_EQ(log, Log{"frame N"});  // destroyed at once, not at the next poll
    first.cancel();                  // twice is harmless

    node->start(sleeper(node));
    // The second sleeper and the new one; the cancelled task no longer counts.
    EXPECT_EQ(node->tasks().size(), 2u);
    node->tasks().kill_all();
    EXPECT_EQ(log, (Log{"frame N", "frame N", "frame N"}));
    EXPECT_FALSE(second.is_alive());
    tree.advance(2.0);
    EXPECT_EQ(log.size(), 3u);

    // A handle outlives its node.
    auto* gone = add("Gone");
    TaskHandle orphan = gone->start(sleeper(gone));
    gone->queue_free();
    tree.step_fixed_frame();
    EXPECT_FALSE(orphan.is_alive());
    // Cancelling through a handle whose task and node are both gone does nothing.
    orphan.cancel();
}

// A coroutine cannot be destroyed while it is running, so a cancel from inside lets it go on to
// its next co_await and destroys the frame there. Other tasks of the node are destroyed at once,
// which is why the sleeper's "frame N" comes before "after kill_all".
TEST_F(TaskLifetime, CancellingFromInsideTakesEffectAtTheNextSuspension) {
    auto* node = add("N");
    struct SelfCancel {
        static Task<> by_handle(Tracked* self, TaskHandle* own) {
            FrameGuard guard(self);
            co_await next_frame();
            own->cancel();
            self->log->push_back("after cancel");
            co_await next_frame();
            self->log->push_back("resumed");
        }
        static Task<> by_kill_all(Tracked* self) {
            FrameGuard guard(self);
            co_await next_frame();
            self->tasks().kill_all();
            self->log->push_back("after kill_all");
            co_await next_frame();
            self->log->push_back("resumed");
        }
    };
    // The task gets the address of its own handle, which is assigned only when start returns. That
    // works because the task reads it after its first co_await and not before.
    TaskHandle handle;
    handle = node->start(SelfCancel::by_handle(node, &handle));
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"after cancel", "frame N"}));
    EXPECT_FALSE(handle.is_alive());

    log.clear();
    node->start(sleeper(node));
    node->start(SelfCancel::by_kill_all(node));
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"frame N", "after kill_all", "frame N"}));
    EXPECT_EQ(node->tasks().size(), 0u);
    tree.advance(2.0);
    EXPECT_EQ(log.size(), 3u);
}

// A waiting task holds one connection to the signal, and destroying its frame must drop it, or the
// emit would reach a dead frame. The count goes from 2 to 1 on the cancel and to 0 when B is
// freed.
TEST_F(TaskLifetime, DestroyingATaskAwaitingASignalDisconnects) {
    Signal<std::string> pressed;
    struct Awaits {
        static Task<> run(Tracked* self, Signal<std::string>* signal) {
            FrameGuard guard(self);
            std::optional<std::string> who = co_await next(*signal);
            self->log->push_back(who.value_or("gone"));
        }
    };
    auto* cancelled = add("A");
    auto* freed = add("B");
    TaskHandle handle = cancelled->start(Awaits::run(cancelled, &pressed));
    freed->start(Awaits::run(freed, &pressed));
    EXPECT_EQ(pressed.connection_count(), 2u);
    handle.cancel();
    EXPECT_EQ(pressed.connection_count(), 1u);
    freed->queue_free();
    tree.step_fixed_frame();
    EXPECT_EQ(pressed.connection_count(), 0u);
    pressed.emit("nobody");
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"frame A", "frame B", "dtor B"}));  // nobody heard it
}

// The waits all end on the same frame, so the log shows pure order: every process call, then
// process_frame, then the tasks by place in the tree, with both of A's before that of its child
// A1.
TEST_F(TaskLifetime, SeveralTasksWakeInTreeOrderThenStartOrderAfterEveryProcess) {
    auto* a = add<Processing>("A");
    auto* a1 = add<Processing>("A1", a);
    auto* b = add<Processing>("B");
    tree.process_frame.connect([&](double) { log.push_back("process_frame"); });
    // Started in an order unlike the tree's.
    b->start(logs_after(b, 0.1, "B task"));
    a1->start(logs_after(a1, 0.1, "A1 task"));
    a->start(logs_after(a, 0.1, "A task 1"));
    a->start(logs_after(a, 0.1, "A task 2"));
    // Five of the six frames that make up 0.1 s. The log is then cleared, so that it holds only
    // the frame on which the tasks wake.
    tree.advance(0.1 - 1.0 / 60);
    log.clear();
    tree.step_fixed_frame();
    EXPECT_EQ(log, (Log{"process A", "process A1", "process B", "process_frame", "A task 1", "A task 2", "A1 task",
                        "B task"}));
}
