#pragma once
// Owns the root node and runs frames: input, fixed-rate physics ticks, per-frame
// processing, then the deferred calls and the frees requested during the frame.
// The clock counts integer nanoseconds so that tests replay exactly.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"

namespace engine {

struct InputEvent;
class SceneTree;

namespace detail {
// The tree made last of those alive on this thread: it runs deferred signal calls that
// have no node in a tree to go by.
SceneTree* newest_tree();
}  // namespace detail

class SceneTree {
public:
    static constexpr int PHYSICS_FPS = 60;
    static constexpr int64_t NS_PER_SECOND = 1'000'000'000;
    // Physics ticks run per frame at most; a longer stall drops the rest.
    static constexpr int MAX_PHYSICS_TICKS_PER_FRAME = 8;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }

    // --- frames
    // Advances the clock by `delta_ns` and runs one frame.
    void step(int64_t delta_ns);
    // One frame of exactly 1/60 s (frame n ends at n/60 s): tests and headless runs.
    void step_fixed_frame();
    // Runs whole fixed frames covering `seconds` (rounded to the nearest frame).
    void advance(double seconds);
    bool is_walking() const { return walking_ > 0; }

    // --- clock
    int64_t time_ns() const { return time_ns_; }
    double time_seconds() const { return double(time_ns_) / NS_PER_SECOND; }
    uint64_t frame_count() const { return frame_; }
    uint64_t physics_tick_count() const { return physics_ticks_; }
    // Length of the frame being processed, in seconds.
    double frame_delta() const { return frame_delta_; }

    // --- input: the `input` hook of every node, last in tree order first, until one handles it
    // by setting `handled`, the event's own flag (core knows the event only by name)
    void dispatch_input(InputEvent& event, const bool& handled);

    // --- groups, in tree order
    std::vector<Node*> get_nodes_in_group(const std::string& group);
    Node* get_first_node_in_group(const std::string& group);
    void call_group(const std::string& group, const std::function<void(Node*)>& fn);

    // --- deferral
    void call_deferred(std::function<void()> fn);

    // --- services
    Random& random() { return random_; }
    // Engine services (resources, audio, translation, input routing) attached by the
    // app or a test harness; owned by the tree and destroyed after every node.
    template <typename T>
    T* add_service(std::unique_ptr<T> service) {
        T* raw = service.get();
        services_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(service));
        return raw;
    }
    template <typename T>
    T* find_service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // True while the destructor takes the nodes down: listeners of world events
    // (overlaps, hover) are not called then, as the things they touch may be gone.
    bool is_closing() const { return closing_; }
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // Every node that enters the tree is announced here, parents first.
    Signal<Node*> node_added;
    Signal<Node*> node_removed;
    // After each physics tick, after every node's physics_process.
    Signal<double> physics_frame;
    // After every node's process, before the tasks are polled and deferred calls run.
    Signal<double> process_frame;
    // After the frame's frees, when the tree is settled.
    Signal<> frame_finished;

    // Every live node of the tree in tree order (parents before children).
    const std::vector<std::shared_ptr<NodeLife>>& nodes_in_order();

    // Changes whenever something that decides what is drawn where, or what the pointer
    // hits, may have changed: the structure, a transform, a size, a switch. What is
    // computed from the canvas is kept while it holds.
    uint64_t get_canvas_version() const { return structure_version_ + canvas_changes_; }
    void canvas_changed() { ++canvas_changes_; }

private:
    friend class Node;

    void structure_changed() { ++structure_version_; }
    void queue_delete(Node* node);
    void node_exiting(Node* node);
    void run_physics_tick();
    void run_process(double delta);
    void poll_tasks();
    void flush_deferred();
    void flush_deletions();

    // Declared before the root so that services outlive every node.
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unique_ptr<Node> root_;
    int64_t time_ns_ = 0;
    uint64_t frame_ = 0;
    uint64_t fixed_frames_ = 0;
    uint64_t physics_ticks_ = 0;
    double frame_delta_ = 0;
    int walking_ = 0;
    bool quit_requested_ = false;
    bool closing_ = false;
    Random random_;

    std::vector<std::function<void()>> deferred_;
    std::vector<NodeRef<Node>> to_delete_;

    uint64_t structure_version_ = 1;
    uint64_t canvas_changes_ = 0;
    uint64_t order_version_ = 0;
    std::vector<std::shared_ptr<NodeLife>> order_;
    struct GroupCache {
        uint64_t version = 0;
        std::vector<NodeRef<Node>> members;
    };
    std::unordered_map<std::string, GroupCache> group_cache_;
};

}  // namespace engine
