/*
 * Builds small node trees and checks the rules nodes live by: the order of lifecycle calls, lookup
 * by path, deferred deletion, groups, refused cycles and the fixed physics rate. Probe nodes write
 * their callbacks into a log, and step_fixed_frame() runs the processing walk and then the
 * deletions queued by that time. A parent owns its children, and ownership passes in and out as
 * unique_ptr, so a raw pointer kept by a test is good until its node is freed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

using namespace engine;

namespace {

// Records its lifecycle calls into a shared log.
struct Probe : Node {
    std::vector<std::string>* log;
    Probe(std::string name, std::vector<std::string>* l) : Node(std::move(name)), log(l) {}
    void enter_tree() override { log->push_back("enter " + get_name()); }
    void ready() override { log->push_back("ready " + get_name()); }
    void exit_tree() override { log->push_back("exit " + get_name()); }
    void process(double) override { log->push_back("process " + get_name()); }
};

}  // namespace

TEST(NodeTree, LifecycleOrderParentsEnterFirstChildrenReadyFirst) {
    std::vector<std::string> log;  // outlives the tree, whose teardown still logs
    SceneTree tree;
    auto a = std::make_unique<Probe>("A", &log);
    // make_child returns the new child, so the chain nests C under B. The subtree is still
    // detached and logs nothing until add_child brings it in as a whole.
    a->make_child<Probe>("B", &log)->make_child<Probe>("C", &log);
    Node* added = tree.root()->add_child(std::move(a));
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C", "ready C", "ready B", "ready A"}));

    log.clear();
    tree.step_fixed_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"process A", "process B", "process C"}));

    log.clear();
    // Ownership comes back to the caller; the node lives on outside the tree and can be added
    // again.
    auto owned = tree.root()->remove_child(added);
    EXPECT_EQ(log, (std::vector<std::string>{"exit C", "exit B", "exit A"}));
    EXPECT_FALSE(owned->is_inside_tree());
    // Ready runs once in a node's life, even when it enters again.
    log.clear();
    tree.root()->add_child(std::move(owned));
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C"}));
}

TEST(NodeTree, PathsAndLookup) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("A");
    Node* b = a->make_child<Node>("B");
    Node* c = b->make_child<Node>("C");
    a->make_child<Node>("C");  // a shallower C later in tree order
    EXPECT_EQ(tree.root()->get_node("A/B/C"), c);
    EXPECT_EQ(c->get_node("../.."), a);
    EXPECT_EQ(c->get_node("/root/A/B"), b);
    EXPECT_EQ(c->get_node("/wrong/A"), nullptr);
    EXPECT_EQ(a->get_node("B/missing"), nullptr);
    EXPECT_EQ(a->find_child("C"), c);  // depth first, in tree order
    EXPECT_EQ(a->find_child("C", false)->get_parent(), a);
    EXPECT_EQ(c->get_path(), "/root/A/B/C");
}

TEST(NodeTree, QueueFreeWaitsForTheEndOfTheFrameAndRefsReadNull) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("A");
    // This reference must clear too: freeing A takes its child along without a queue_free of the
    // child's own.
    NodeRef<Node> child_ref = a->make_child<Node>("child");
    NodeRef<Node> ref = a;
    a->queue_free();
    a->queue_free();  // twice is harmless
    EXPECT_TRUE(ref);
    tree.step_fixed_frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child_ref);
    EXPECT_EQ(tree.root()->get_child_count(), 0u);
}

TEST(NodeTree, ChangesDuringTheWalkAreSafe) {
    std::vector<std::string> log;
    SceneTree tree;
    // A frees itself, adds a child and frees its later sibling, all while processed.
    struct Changer : Probe {
        Node* sibling = nullptr;
        using Probe::Probe;
        void process(double d) override {
            Probe::process(d);
            // The branch runs once, since sibling is cleared at its end. A is queued for deletion
            // before it gets a new child, which works because A lives until the frame ends.
            if (sibling) {
                queue_free();
                make_child<Probe>("new", log);
                sibling->queue_free();
                sibling = nullptr;
            }
        }
    };
    auto* changer = tree.root()->make_child<Changer>("A", &log);
    changer->sibling = tree.root()->make_child<Probe>("B", &log);
    log.clear();
    tree.step_fixed_frame();
    // B, queued, is skipped; the new child enters at once but processes from the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"process A", "enter new", "ready new", "exit new", "exit A", "exit B"}));
    EXPECT_EQ(tree.root()->get_child_count(), 0u);
}

TEST(NodeTree, GroupsListMembersInTreeOrder) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("A");
    Node* b = tree.root()->make_child<Node>("B");
    Node* a1 = a->make_child<Node>("A1");
    b->add_to_group("tools");
    a1->add_to_group("tools");
    a->add_to_group("tools");
    // The members joined in the order b, a1, a; the listing follows the tree instead, and moving b
    // to the front below changes it again.
    EXPECT_EQ(tree.get_nodes_in_group("tools"), (std::vector<Node*>{a, a1, b}));
    tree.root()->move_child(b, 0);
    EXPECT_EQ(tree.get_nodes_in_group("tools"), (std::vector<Node*>{b, a, a1}));
    a1->queue_free();
    tree.step_fixed_frame();
    EXPECT_EQ(tree.get_nodes_in_group("tools"), (std::vector<Node*>{b, a}));
    EXPECT_TRUE(tree.get_nodes_in_group("nobody").empty());
}

TEST(NodeTree, AnnouncesEveryAddedNode) {
    SceneTree tree;
    std::vector<std::string> seen;
    tree.node_added.connect([&](Node* n) { seen.push_back(n->get_name()); });
    auto a = std::make_unique<Node>("A");
    a->make_child<Node>("B");
    tree.root()->add_child(std::move(a));
    // B was attached while A was still detached, so its announcement comes when A enters the tree,
    // after A's own.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

TEST(NodeTree, RefusesCycles) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("A");
    Node* b = a->make_child<Node>("B");
    testing::internal::CaptureStderr();
    // Moving a under its own child would cut both loose from the root; the call leaves the tree as
    // it was and reports to stderr.
    a->reparent(b);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("DESCENDANT"), std::string::npos);
    EXPECT_EQ(b->get_parent(), a);
    b->reparent(tree.root());
    EXPECT_EQ(b->get_parent(), tree.root());
    EXPECT_TRUE(b->is_inside_tree());

    // A detached subtree offered to its own descendant, or a node to itself: refused, and still the caller's.
    auto top = std::make_unique<Node>("Top");
    Node* deep = top->make_child<Node>("Middle")->make_child<Node>("Deep");
    testing::internal::CaptureStderr();
    // std::move gives away nothing by itself, and a refused add_child leaves the pointer filled.
    // Were it emptied, the subtree would be destroyed, and deep, used below, with it.
    EXPECT_EQ(deep->add_child(std::move(top)), nullptr);
    ASSERT_TRUE(top);
    auto lone = std::make_unique<Node>("Lone");
    Node* lone_raw = lone.get();
    EXPECT_EQ(lone_raw->add_child(std::move(lone)), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("DESCENDANT"), std::string::npos);
    ASSERT_TRUE(lone);
    EXPECT_EQ(deep->get_path(), "/Top/Middle/Deep");
    EXPECT_EQ(deep->get_child_count(), 0u);
    EXPECT_EQ(lone->get_child_count(), 0u);
}

TEST(NodeTree, PhysicsRunsAtSixtyPerSecondWhateverTheFrameRate) {
    SceneTree tree;
    struct Counter : Node {
        int ticks = 0;
        void physics_process(double) override { ++ticks; }
    };
    auto* c = tree.root()->make_child<Counter>();
    // A step of 1/20 second holds three ticks of 1/60, so 20 steps give 60. The half second below
    // adds 30.
    for (int i = 0; i < 20; ++i) tree.step(SceneTree::NS_PER_SECOND / 20);  // 20 fps for 1 s
    EXPECT_EQ(c->ticks, 60);
    tree.advance(0.5);
    EXPECT_EQ(c->ticks, 90);
    // Multiplying first keeps the half second: 3 / 2 alone would be 1 in integers.
    EXPECT_EQ(tree.time_ns(), SceneTree::NS_PER_SECOND * 3 / 2);
}
