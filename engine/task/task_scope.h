#pragma once
// The tasks one node runs. The tree polls each scope once a frame, after every
// node's process, in tree order; within a scope tasks wake in the order they were
// started. A scope is not polled while its node is outside the tree or queued for
// deletion, and its frames are destroyed when the node is freed (never on a plain
// remove or reparent). Game code reaches it through Node::start and Node::tasks.

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/task/task.h"

namespace engine {

class TaskScope;

namespace detail {
// One started task: its root frame and where its innermost frame is parked.
struct TaskState {
    TaskScope* scope = nullptr;
    Task<> root;
    Waiter* waiter = nullptr;
    std::coroutine_handle<> leaf;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};
}  // namespace detail

// A weak, move-only handle to a started task; safe to use after the task or its node is gone.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&&) noexcept = default;
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;

    // The task is destroyed at once, or at its next suspension if it is running now.
    void cancel();
    // Started, and neither finished nor cancelled.
    bool is_alive() const;

private:
    std::weak_ptr<detail::TaskState> state_;
};

class TaskScope : public NodeWork {
public:
    explicit TaskScope(Node* owner) : owner_(owner) {}
    ~TaskScope() override;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    Node* owner() const { return owner_; }

    // --- running
    // Runs the task at once up to its first suspension, like a plain call.
    TaskHandle start(Task<> task);
    // Resumes every task whose wait is over; called by the tree once a frame.
    void poll() override;

    // --- stopping
    // Destroys every task; one running now goes at its next suspension.
    void kill_all() override;

    // Tasks started and not yet finished or cancelled.
    size_t size() const;

private:
    friend class TaskHandle;

    void cancel(detail::TaskState& state);
    void resume(const std::shared_ptr<detail::TaskState>& state);
    void destroy_frame(detail::TaskState& state);
    void compact();

    Node* owner_;
    std::vector<std::shared_ptr<detail::TaskState>> states_;
    int polling_ = 0;
};

}  // namespace engine
