/*
 * Checks when the listeners of a signal run and when they must not: in order of connection, once
 * for one-shots, at the end of the frame for deferred ones, and no longer once they are
 * disconnected or their owner is freed. Most tests write to a log from the listeners and compare
 * it after an emit or after a frame step, which is when deferred calls run and queued nodes are
 * freed. The last test also covers tasks that wait for a signal which may be destroyed first.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"

using namespace engine;

// The one-shot sits between two lasting listeners, so its removal after the first emit must not
// disturb their order. Two of the three connections remain.
TEST(Signal, ListenersRunInConnectionOrderAndOneShotsOnce) {
    Signal<int> s;
    std::vector<std::string> log;
    s.connect([&](int v) { log.push_back("a" + std::to_string(v)); });
    s.connect([&](int v) { log.push_back("once" + std::to_string(v)); }, ConnectFlags::OneShot);
    s.connect([&](int v) { log.push_back("c" + std::to_string(v)); });
    s.emit(1);
    s.emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "once1", "c1", "a2", "c2"}));
    EXPECT_EQ(s.connection_count(), 2u);
}

TEST(Signal, ConnectAndDisconnectDuringEmit) {
    Signal<> s;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference and reads it only
    // during an emit, by which time it has been assigned.
    Connection second;
    s.connect([&] {
        log.push_back("first");
        second.disconnect();                        // a later listener dropped mid-emit does not run
        // The second emit runs this again and connects one more listener, which waits in its turn,
        // so the second log holds a single "late".
        s.connect([&] { log.push_back("late"); });  // waits for the next emit
    });
    second = s.connect([&] { log.push_back("second"); });
    s.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    s.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

// The signal is on the heap so that a listener can delete it in the middle of an emit. The emit
// must then end without touching the signal again or calling the second listener.
TEST(Signal, DestroyedByItsOwnListener) {
    auto* s = new Signal<>();
    int after = 0;
    s->connect([&] { delete s; });
    s->connect([&] { ++after; });
    s->emit();
    EXPECT_EQ(after, 0);
}

// queue_free takes effect in the frame step. From then on the connection reports itself gone and
// the second emit reaches nobody, which leaves calls at 1.
TEST(Signal, OwnerBoundConnectionDiesWithTheOwner) {
    SceneTree tree;
    Signal<> s;
    int calls = 0;
    Node* owner = tree.root()->make_child<Node>("owner");
    Connection c = s.connect(owner, [&] { ++calls; });
    s.emit();
    owner->queue_free();
    tree.step_fixed_frame();
    EXPECT_FALSE(c.connected());
    s.emit();
    EXPECT_EQ(calls, 1);
}

// queue_free leaves b alive until the frame ends, so its listener still runs in the same emit.
// After the frame step the second emit reaches a alone, which gives a, b, a.
TEST(Signal, FreeDuringEmitStopsTheOwnersLaterListeners) {
    SceneTree tree;
    Signal<> s;
    std::vector<std::string> log;
    Node* a = tree.root()->make_child<Node>("a");
    Node* b = tree.root()->make_child<Node>("b");
    // Turns false once b is freed, which keeps the listener of a from using a dead pointer on the
    // second emit.
    NodeRef<Node> b_ref = b;
    s.connect(a, [&] {
        log.push_back("a");
        if (b_ref) b_ref->queue_free();
    });
    s.connect(b, [&] { log.push_back("b"); });  // b lives until the frame ends
    s.emit();
    tree.step_fixed_frame();
    s.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Signal, DeferredConnectionsRunAtTheEndOfTheFrameWithCopiedArguments) {
    SceneTree tree;
    Signal<std::string> s;
    std::vector<std::string> log;
    Node* owner = tree.root()->make_child<Node>("owner");
    s.connect(
        owner, [&](const std::string& v) { log.push_back("deferred " + v); }, ConnectFlags::Deferred);
    {
        // This string is gone before the frame step runs the listener, so "x" can reach the log
        // only if the emit copied it.
        std::string temporary = "x";
        s.emit(temporary);
    }
    log.push_back("after emit");
    tree.step_fixed_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after emit", "deferred x"}));

    // A deferred call whose owner is freed before the flush does not run.
    log.clear();
    s.emit("y");
    owner->queue_free();
    tree.step_fixed_frame();
    EXPECT_TRUE(log.empty());
}

// The first call runs in its frame step. The second is still pending when its node is freed and is
// dropped, so the count stays at 1.
TEST(Signal, CallDeferredSkipsFreedNodes) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("a");
    int calls = 0;
    a->call_deferred([&] { ++calls; });
    tree.step_fixed_frame();
    a->call_deferred([&] { ++calls; });
    a->queue_free();
    tree.step_fixed_frame();
    EXPECT_EQ(calls, 1);
}

// Listeners whose call is pending or whose signal is gone do what their names promise.
TEST(Signal, PendingAndOrphanedListenersKeepTheirWord) {
    using Log = std::vector<std::string>;
    // The coroutines are static functions given pointers, because parameters are copied into the
    // coroutine's frame, whereas the captures of a lambda would go with the lambda object.
    struct Listens {
        static Task<> for_name(Log* log, Signal<std::string>* signal) {
            // The wait gives an empty optional when the signal is destroyed before it fires.
            std::optional<std::string> name = co_await next(*signal);
            log->push_back(name.value_or("signal gone"));
        }
        static Task<> for_ping(Log* log, Signal<>* signal) {
            // A signal without arguments has no value to hand over, so the wait gives a bool
            // instead: true for fired, false for destroyed.
            const bool fired = co_await next(*signal);
            log->push_back(fired ? "fired" : "signal gone");
        }
    };
    struct Case {
        const char* what;
        // Connects, emits and frees; the frame runs after it.
        std::function<void(Node* owner, Log& log)> play;
        Log expected;
    };
    // The lambdas below can name this without capturing it, because it is a compile-time constant
    // and only its value is read.
    const ConnectFlags Deferred = ConnectFlags::Deferred;
    // An explicit disconnect cancels a call that is already queued, but the end of the signal does
    // not: in the third case the signal dies when play returns, and its call still runs in the
    // frame after.
    const Case cases[] = {
        {"a disconnect cancels a pending deferred one-shot",
         [](Node* owner, Log& log) {
             Signal<> s;
             Connection c = s.connect(
                 owner, [&log] { log.push_back("called"); }, Deferred | ConnectFlags::OneShot);
             s.emit();
             c.disconnect();
         },
         {}},
        {"a deferred one-shot emitted twice is called once, with the first arguments",
         [](Node* owner, Log& log) {
             Signal<std::string> s;
             s.connect(
                 owner, [&log](const std::string& v) { log.push_back(v); }, Deferred | ConnectFlags::OneShot);
             s.emit("first");
             s.emit("second");
         },
         {"first"}},
        {"a deferred call already made outlives its signal",
         [](Node* owner, Log& log) {
             Signal<> s;
             s.connect(
                 owner, [&log] { log.push_back("called"); }, Deferred);
             s.emit();
         },
         {"called"}},
        {"a deferred connection without an owner waits for the end of the frame",
         [](Node*, Log& log) {
             Signal<> s;
             s.connect([&log] { log.push_back("called"); }, Deferred);
             s.emit();
             log.push_back("emitted");
         },
         {"emitted", "called"}},
        {"a task awaiting a value of a freed signal wakes empty",
         [](Node* owner, Log& log) {
             auto s = std::make_unique<Signal<std::string>>();
             // start runs the task up to its co_await, so it is already listening when play
             // returns and the signal is freed.
             owner->start(Listens::for_name(&log, s.get()));
         },
         {"signal gone"}},
        {"a task awaiting a freed signal without arguments wakes with false",
         [](Node* owner, Log& log) {
             auto s = std::make_unique<Signal<>>();
             owner->start(Listens::for_ping(&log, s.get()));
         },
         {"signal gone"}},
        {"a task awaiting a signal that fired and then went wakes with its value",
         [](Node* owner, Log& log) {
             auto s = std::make_unique<Signal<std::string>>();
             owner->start(Listens::for_name(&log, s.get()));
             // The signal is freed as soon as play returns, so the task has to wake with this
             // value and not with the word that the signal is gone.
             s->emit("heard");
         },
         {"heard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneTree tree;
        Log log;
        c.play(tree.root()->make_child<Node>("owner"), log);
        tree.step_fixed_frame();
        // With a second frame, a call made once too often would show up in the log.
        tree.step_fixed_frame();
        EXPECT_EQ(log, c.expected);
    }
}
