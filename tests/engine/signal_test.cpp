#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"

using namespace engine;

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
    Connection second;
    s.connect([&] {
        log.push_back("first");
        second.disconnect();  // a later listener dropped mid-emit does not run
        s.connect([&] { log.push_back("late"); });  // waits for the next emit
    });
    second = s.connect([&] { log.push_back("second"); });
    s.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    s.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, DestroyedByItsOwnListener) {
    auto* s = new Signal<>();
    int after = 0;
    s->connect([&] { delete s; });
    s->connect([&] { ++after; });
    s->emit();
    EXPECT_EQ(after, 0);
}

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

TEST(Signal, FreeDuringEmitStopsTheOwnersLaterListeners) {
    SceneTree tree;
    Signal<> s;
    std::vector<std::string> log;
    Node* a = tree.root()->make_child<Node>("a");
    Node* b = tree.root()->make_child<Node>("b");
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
    s.connect(owner, [&](const std::string& v) { log.push_back("deferred " + v); }, ConnectFlags::Deferred);
    {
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
