#pragma once
// Time and condition waits for tasks: `co_await wait(0.5)`, `co_await next_frame()`,
// `co_await wait_until(pred)`. Waits read the game clock of the node's tree in integer
// nanoseconds, so a run at fixed frames wakes in the same frame every time. The clock
// does not stop while a node is outside the tree: a wait that ended meanwhile wakes at
// the first poll after the node comes back.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/task/task.h"

namespace engine {

class WaitAwaiter : public detail::Waiter {
public:
    explicit WaitAwaiter(double seconds);
    void parked(const SceneTree* tree) override;
    bool ready(const SceneTree& tree) override;

private:
    void arm(const SceneTree& tree);

    int64_t duration_ns_;
    int64_t deadline_ns_ = 0;
    bool armed_ = false;
};

class NextFrameAwaiter : public detail::Waiter {
public:
    NextFrameAwaiter() = default;
    void parked(const SceneTree* tree) override;
    bool ready(const SceneTree& tree) override;

private:
    uint64_t frame_ = 0;
    bool armed_ = false;
};

class WaitUntilAwaiter : public detail::Waiter {
public:
    template <typename Predicate>
    explicit WaitUntilAwaiter(Predicate&& predicate) : predicate_(std::forward<Predicate>(predicate)) {}
    // Already true: no suspension at all.
    bool await_ready() const { return predicate_(); }
    void parked(const SceneTree*) override {}
    bool ready(const SceneTree&) override { return predicate_(); }

private:
    std::function<bool()> predicate_;
};

// Wakes in the first frame that ends at least `seconds` after the suspension; zero or
// less wakes at the next poll.
inline WaitAwaiter wait(double seconds) { return WaitAwaiter(seconds); }
// Wakes in the next frame's poll.
inline NextFrameAwaiter next_frame() { return NextFrameAwaiter(); }
// Checked now and then once a frame; capture by reference.
template <typename Predicate>
WaitUntilAwaiter wait_until(Predicate&& predicate) {
    return WaitUntilAwaiter(std::forward<Predicate>(predicate));
}

}  // namespace engine
