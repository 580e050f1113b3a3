/*
 * Runs the node tree frame by frame. A step moves the clock, catches up on physics ticks,
 * processes nodes, polls tasks, then flushes deferred calls, frees and the calls those frees
 * queued, before it emits frame_finished. Hooks may change the tree while it is being walked, so
 * walks go over copied lists of NodeLife handles and check each node again just before calling it.
 * The tree order and the group lists are caches, valid while structure_version_ stands still.
 */
#include "engine/core/scene_tree.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// Whole physics ticks that fit in `ns` of game time, without overflowing.
uint64_t ticks_at(int64_t ns) {
    // Seconds and remainder are scaled apart, so the product stays small however long the game
    // runs: 1.5 s gives 1 * 60 + 500'000'000 * 60 / 1'000'000'000 = 90 ticks.
    auto whole = static_cast<uint64_t>(ns / SceneTree::NS_PER_SECOND);
    auto rest = static_cast<uint64_t>(ns % SceneTree::NS_PER_SECOND);
    return whole * SceneTree::PHYSICS_FPS + rest * SceneTree::PHYSICS_FPS / SceneTree::NS_PER_SECOND;
}
// Rounded up, so that frame n reaches physics tick n and every fixed frame runs exactly one tick.
int64_t fixed_frame_end(uint64_t frame) {
    // Frame 1 ends at 16'666'667 ns, for which ticks_at gives 1; rounded down to 16'666'666 it
    // would give 0 and the tick would slip to a later frame.
    uint64_t whole = frame / SceneTree::PHYSICS_FPS, rest = frame % SceneTree::PHYSICS_FPS;
    return static_cast<int64_t>(whole) * SceneTree::NS_PER_SECOND +
           (static_cast<int64_t>(rest) * SceneTree::NS_PER_SECOND + SceneTree::PHYSICS_FPS - 1) /
               SceneTree::PHYSICS_FPS;
}
constexpr int MAX_DEFERRED_ROUNDS = 64;

// Trees alive on this thread, oldest first: where a deferred call without a node goes.
thread_local std::vector<SceneTree*> live_trees;

// A counter and not a flag, because walks can nest: is_walking() must stay true until the
// outermost one ends. The destructor lowers it on every way out of the scope.
struct WalkGuard {
    int& depth;
    explicit WalkGuard(int& d) : depth(d) { ++depth; }
    ~WalkGuard() { --depth; }
};
}  // namespace

SceneTree* detail::newest_tree() { return live_trees.empty() ? nullptr : live_trees.back(); }

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    // Registered before the root enters, so that a call deferred from the enter or ready hooks
    // already finds this tree.
    live_trees.push_back(this);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Set before any node leaves, so that is_closing() is true for every exit hook below.
    closing_ = true;
    // Leave the tree properly so exit hooks see a consistent world, then delete.
    while (root_->get_child_count() > 0) {
        Node* last = root_->get_child(root_->get_child_count() - 1);
        last->kill_tasks_recursive();
        std::unique_ptr<Node> child = root_->remove_child(last);
        child->mark_dead_recursive();
        child.reset();
    }
    deferred_.clear();
    root_->propagate_exit();
    // Last: calls deferred while the nodes went are dropped with this tree, never run on another.
    std::erase(live_trees, this);
}

// A negative delta counts as zero: the clock never runs backwards, but the frame still runs in
// full.
void SceneTree::step(int64_t delta_ns) {
    if (delta_ns < 0) delta_ns = 0;
    time_ns_ += delta_ns;
    ++frame_;
    frame_delta_ = double(delta_ns) / NS_PER_SECOND;

    uint64_t due = ticks_at(time_ns_);
    int ran = 0;
    while (physics_ticks_ < due && ran < MAX_PHYSICS_TICKS_PER_FRAME) {
        run_physics_tick();
        ++ran;
    }
    // Ticks over the limit are dropped, not owed. After a one-second stall 60 are due, 8 run and
    // the counter jumps over the other 52, so the next frame starts level with the clock.
    physics_ticks_ = due;

    run_process(frame_delta_);
    flush_deferred();
    flush_deletions();
    // Exit hooks and destructors may have deferred calls during the frees; they run now, before
    // frame_finished reports a settled tree.
    flush_deferred();
    frame_finished.emit();
}

// The length is the difference of two rounded end times, so rounding never adds up: the first
// three frames last 16'666'667, 16'666'667 and 16'666'666 ns, exactly 50 ms together.
void SceneTree::step_fixed_frame() {
    int64_t from = fixed_frame_end(fixed_frames_);
    ++fixed_frames_;
    int64_t to = fixed_frame_end(fixed_frames_);
    step(to - from);
}

void SceneTree::advance(double seconds) {
    auto frames = static_cast<int64_t>(std::llround(seconds * PHYSICS_FPS));
    for (int64_t i = 0; i < frames; ++i) step_fixed_frame();
}

// The returned list is the cache itself. A later call refills it once the structure has changed,
// so a caller that runs hooks while iterating must copy it first.
const std::vector<std::shared_ptr<NodeLife>>& SceneTree::nodes_in_order() {
    if (order_version_ != structure_version_) {
        order_.clear();
        std::vector<Node*> stack{root_.get()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            order_.push_back(n->life());
            // Pushed last to first, so that the first child is popped next and its whole subtree
            // comes before its siblings.
            for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
        }
        order_version_ = structure_version_;
    }
    return order_;
}

void SceneTree::run_physics_tick() {
    constexpr double dt = 1.0 / PHYSICS_FPS;
    {
        // The guard ends with the block, so this walk no longer counts in is_walking() when the
        // physics_frame listeners run.
        WalkGuard guard(walking_);
        auto snapshot = nodes_in_order();  // a copy: hooks may change the tree
        for (auto& life : snapshot) {
            Node* n = life->node;
            // An earlier hook may have freed this node, taken it out of the tree, disabled it or
            // queued it for deletion. Nodes added meanwhile are not in the snapshot and wait for
            // the next tick.
            if (n && n->tree_ == this && n->physics_enabled_ && !n->queued_for_deletion_) n->physics_process(dt);
        }
    }
    ++physics_ticks_;
    physics_frame.emit(dt);
}

void SceneTree::run_process(double delta) {
    {
        WalkGuard guard(walking_);
        auto snapshot = nodes_in_order();
        for (auto& life : snapshot) {
            Node* n = life->node;
            if (n && n->tree_ == this && n->process_enabled_ && !n->queued_for_deletion_) n->process(delta);
        }
    }
    process_frame.emit(delta);
    poll_tasks();
}

// After every process and process_frame listener, so that a tween that ended this frame wakes its waiter now.
void SceneTree::poll_tasks() {
    WalkGuard guard(walking_);
    // Collected first, because polling may change the tree and with it the list being read. Unlike
    // the hooks, tasks of nodes queued for deletion are still polled.
    std::vector<std::shared_ptr<NodeLife>> with_tasks;
    for (auto& life : nodes_in_order())
        if (life->node && life->node->tasks_) with_tasks.push_back(life);
    for (auto& life : with_tasks)
        if (Node* n = life->node; n && n->tree_ == this) n->poll_tasks();
}

void SceneTree::dispatch_input(InputEvent& event, const bool& handled) {
    WalkGuard guard(walking_);
    auto snapshot = nodes_in_order();
    // `handled` is a reference and is read again before each node, so the walk stops as soon as a
    // hook sets it.
    for (size_t i = snapshot.size(); i-- > 0 && !handled;) {
        Node* n = snapshot[i]->node;
        if (n && n->tree_ == this && n->input_enabled_ && !n->queued_for_deletion_) n->input(event);
    }
}

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) {
    GroupCache& cache = group_cache_[group];
    // A new entry has version 0 while the structure starts at 1, so the first request always fills
    // it.
    if (cache.version != structure_version_) {
        cache.members.clear();
        for (auto& life : nodes_in_order())
            if (life->node && life->node->is_in_group(group)) cache.members.emplace_back(life->node);
        cache.version = structure_version_;
    }
    std::vector<Node*> out;
    out.reserve(cache.members.size());
    // Checked even on a cache hit, as a cached member may be gone or outside this tree.
    for (auto& r : cache.members)
        if (Node* n = r.get(); n && n->tree_ == this) out.push_back(n);
    return out;
}

Node* SceneTree::get_first_node_in_group(const std::string& group) {
    auto members = get_nodes_in_group(group);
    return members.empty() ? nullptr : members.front();
}

void SceneTree::call_group(const std::string& group, const std::function<void(Node*)>& fn) {
    // Held as weak references, because `fn` may free members that are still to come; those are
    // skipped.
    std::vector<NodeRef<Node>> members;
    for (Node* n : get_nodes_in_group(group)) members.emplace_back(n);
    for (auto& r : members)
        if (Node* n = r.get()) fn(n);
}

void SceneTree::call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void SceneTree::flush_deferred() {
    // Calls queued by deferred calls run in the same flush, within reason.
    for (int round = 0; !deferred_.empty(); ++round) {
        if (round == MAX_DEFERRED_ROUNDS) {
            std::fprintf(stderr, "DEFERRED CALLS KEEP QUEUING MORE: %zu LEFT FOR THE NEXT FRAME\n", deferred_.size());
            return;
        }
        // Moved out first: a running call may queue another, which would otherwise grow the vector
        // being iterated. New calls form the next round.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : batch) fn();
    }
}

void SceneTree::queue_delete(Node* node) {
    if (node == root_.get()) {
        std::fprintf(stderr, "THE ROOT NODE CANNOT BE FREED\n");
        // The walks skip nodes with this flag, so leaving it set would silence the root's own
        // hooks.
        node->queued_for_deletion_ = false;
        return;
    }
    to_delete_.emplace_back(node);
}

void SceneTree::flush_deletions() {
    // Destructors and exit hooks may queue more frees, which the next pass takes in the same
    // flush.
    while (!to_delete_.empty()) {
        auto batch = std::move(to_delete_);
        to_delete_.clear();
        for (auto& ref : batch) {
            Node* n = ref.get();
            if (!n) continue;  // an ancestor's free took it already
            // Suspended frames go before any node of the subtree leaves or is destructed.
            n->kill_tasks_recursive();
            // Looked up again, since ending the tasks can run code that frees this very node.
            n = ref.get();
            if (!n) continue;
            std::unique_ptr<Node> owned = n->parent_ ? n->parent_->remove_child(n) : nullptr;
            if (!owned) continue;
            owned->mark_dead_recursive();
            owned.reset();
        }
    }
}

void SceneTree::node_exiting(Node* node) {
    // The version moves before listeners hear of the removal, so a list they ask for is rebuilt
    // and not taken from the old cache.
    structure_changed();
    node_removed.emit(node);
}

}  // namespace engine
