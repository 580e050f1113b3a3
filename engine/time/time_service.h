#pragma once
// The tree's keeper of free-standing timers and of tweens. It runs once per frame in
// the tree's process_frame signal, that is after every node's process and before the
// deferred calls and frees: first the timers, then the tweens, each in the order they
// were made. Anything made during a frame starts counting with the next frame
// (a tween still applies its zero-length steps at once, in the pass of the frame it
// was made in). Reached through the tree; made on first use.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

class Node;
class SceneTree;
class Tween;

// A one-shot countdown owned by the time service: fires `timeout` once, then the
// service lets go of it. Keep the handle to read time_left or to wait on it.
class SceneTreeTimer {
public:
    double time_left() const;
    Signal<> timeout;

private:
    friend class TimeService;
    SceneTreeTimer(int64_t left_ns, uint64_t frame) : left_ns_(left_ns), created_frame_(frame) {}

    int64_t left_ns_;
    uint64_t created_frame_;
    bool fired_ = false;
};

class TimeService {
public:
    explicit TimeService(SceneTree& tree);
    ~TimeService();
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    // The tree's service, added on first use.
    static TimeService& of(SceneTree& tree);

    std::shared_ptr<SceneTreeTimer> create_timer(double seconds);
    // A tween bound to `owner`, which must be in this tree.
    std::shared_ptr<Tween> create_tween(Node* owner);

    // --- what is still running (for tests and debugging)
    size_t timer_count() const { return timers_.size(); }
    size_t tween_count() const { return tweens_.size(); }

private:
    void process(double delta);

    SceneTree& tree_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    ScopedConnection frame_connection_;
};

// --- shorthands through the owner's tree
std::shared_ptr<SceneTreeTimer> create_timer(SceneTree& tree, double seconds);
// Prints one line and hands back a dead tween when the owner is not in a tree.
std::shared_ptr<Tween> create_tween(Node* owner);

}  // namespace engine
