#pragma once
// The scene tree's element. A node owns its children, belongs to groups, and gets
// lifecycle calls from the tree it is in. Nodes are never deleted while the tree
// walks them: queue_free defers the deletion to the end of the frame, and anything
// that must outlive a node holds a NodeRef. A child added during a walk is attached
// (and ready) at once but processed from the next frame; a node queued for deletion
// is processed no more.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/core/signal.h"

namespace engine {

class SceneTree;
struct InputEvent;
template <typename T>
class Task;
class TaskHandle;
class TaskScope;

// Work a node owns that the tree polls once a frame and that dies with the node: the
// coroutines of engine/task, which core knows only through this.
class NodeWork {
public:
    virtual ~NodeWork() = default;
    virtual void poll() = 0;
    virtual void kill_all() = 0;
};

class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity
    const std::string& get_name() const { return name_; }
    void set_name(std::string name);
    // Unique for the run, never reused.
    uint64_t get_id() const { return id_; }
    template <typename T = Node>
    NodeRef<T> ref() const {
        return NodeRef<T>(static_cast<const T*>(this));
    }

    // --- structure
    Node* get_parent() const { return parent_; }
    SceneTree* get_tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    // Takes ownership and returns the child, typed as it was given. A child that
    // already has a parent, or that holds this node, is refused with a message:
    // null comes back and the caller's pointer still owns it.
    template <typename T>
    T* add_child(std::unique_ptr<T>&& child) {
        if (!accepts(child.get())) return nullptr;
        T* raw = child.get();
        attach(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    template <typename T, typename... A>
    T* make_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Detaches a direct child and hands it back (null if it is not ours).
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves this node under another parent, keeping it alive in between.
    void reparent(Node* new_parent);
    void move_child(Node* child, size_t index);
    size_t get_child_count() const { return children_.size(); }
    Node* get_child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& get_children() const { return children_; }
    // Position among the parent's children (0 for the root).
    size_t get_index() const;
    bool is_ancestor_of(const Node* node) const;

    // --- lookup
    // "A/B" relative to this node, ".." for a parent, "/root/A" from the root.
    Node* get_node(std::string_view path) const;
    template <typename T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // First descendant (depth first, in tree order) with this name.
    Node* find_child(std::string_view name, bool recursive = true) const;
    template <typename T>
    T* find_child_as(std::string_view name, bool recursive = true) const {
        return dynamic_cast<T*>(find_child(name, recursive));
    }
    // First ancestor (parent upwards) of a type.
    template <typename T>
    T* find_parent_of_type() const {
        for (Node* p = parent_; p; p = p->parent_)
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
    std::string get_path() const;

    // --- lifetime
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }

    // --- groups
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const { return groups_; }

    // --- processing switches (all on by default)
    void set_process(bool on) { process_enabled_ = on; }
    void set_physics_process(bool on) { physics_enabled_ = on; }
    void set_process_input(bool on) { input_enabled_ = on; }
    bool is_processing() const { return process_enabled_; }
    bool is_physics_processing() const { return physics_enabled_; }
    bool is_processing_input() const { return input_enabled_; }

    // Runs `fn` at the end of the frame unless this node is gone or queued to go by then.
    void call_deferred(std::function<void()> fn);

    // --- coroutines (engine/task): destroyed when this node is freed, paused while it is outside the tree
    // Runs `task` at once up to its first suspension.
    TaskHandle start(Task<void> task);
    TaskScope& tasks();

    // --- signals
    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> ready_signal;

    // --- lifecycle hooks, called by the tree
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    virtual void process(double /*delta*/) {}
    virtual void physics_process(double /*delta*/) {}
    virtual void input(InputEvent& /*event*/) {}

    bool is_ready() const { return ready_done_; }
    std::shared_ptr<NodeLife> life() const { return life_; }

    // --- kinds: the engine classes that per-tick paths ask about carry a bit each, so
    // asking costs a mask test, not the name compares of a failing dynamic_cast
    static uint32_t new_kind_bit();
    bool has_kind(uint32_t bit) const { return (kinds_ & bit) != 0; }

protected:
    void add_kind(uint32_t bit) { kinds_ |= bit; }
    // Tells the tree that where this node is drawn or hit may have changed.
    void canvas_changed();
    // Assigns and tells the tree, when the value really changes.
    template <typename V>
    void set_canvas_value(V& field, const V& value) {
        if (field == value) return;
        field = value;
        canvas_changed();
    }

private:
    friend class SceneTree;

    bool accepts(const Node* child) const;
    void attach(std::unique_ptr<Node> child);
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void mark_dead_recursive();
    void poll_tasks();
    void kill_tasks_recursive();

    std::string name_;
    uint64_t id_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    std::shared_ptr<NodeLife> life_;
    bool queued_for_deletion_ = false;
    bool ready_done_ = false;
    bool process_enabled_ = true;
    bool physics_enabled_ = true;
    bool input_enabled_ = true;
    uint32_t kinds_ = 0;
    // Last, so that it goes first of the members. Always a TaskScope, made by tasks().
    std::unique_ptr<NodeWork> tasks_;
};

// A cheap cast to a class that declares `static uint32_t kind()` and adds it in its constructor.
template <typename T>
T* node_cast(Node* node) {
    return node && node->has_kind(T::kind()) ? static_cast<T*>(node) : nullptr;
}
template <typename T>
const T* node_cast(const Node* node) {
    return node && node->has_kind(T::kind()) ? static_cast<const T*>(node) : nullptr;
}

}  // namespace engine
