/*
 * Runs a node's coroutines: start resumes a task at once up to its first wait, poll resumes those
 * whose waiter is ready, and cancel or kill_all ends them. Waits pass through Waiter::park, which
 * records the innermost frame and its waiter in the task's shared state, and resume continues from
 * that leaf. Tasks may call back into the scope while they run, so a running frame is destroyed
 * only once it has given control back, and finished states leave the list only outside a poll.
 */
#include "engine/task/task_scope.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/node.h"

namespace engine {

namespace detail {
void Waiter::park(TaskState* state, Waiter* waiter, std::coroutine_handle<> frame) {
    if (!state) {
        std::fprintf(stderr, "A TASK WAS RESUMED OUTSIDE A TASK SCOPE: IT WAITS FOREVER\n");
        return;
    }
    state->waiter = waiter;
    state->leaf = frame;
    waiter->parked(state->scope->owner()->get_tree());
}
}  // namespace detail

// Node's side of its tasks lives here, so that core needs to know no more of them than NodeWork.
TaskHandle Node::start(Task<void> task) { return tasks().start(std::move(task)); }

TaskScope& Node::tasks() {
    if (!tasks_) tasks_ = std::make_unique<TaskScope>(this);
    return static_cast<TaskScope&>(*tasks_);
}

namespace {
void report_failure(const Node* owner, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "TASK OF '%s' FAILED: %s\n", owner->get_name().c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "TASK OF '%s' FAILED\n", owner->get_name().c_str());
    }
}
}  // namespace

void TaskHandle::cancel() {
    if (auto state = state_.lock(); state && state->scope) state->scope->cancel(*state);
}

bool TaskHandle::is_alive() const {
    auto state = state_.lock();
    return state && !state->finished && !state->cancelled;
}

TaskScope::~TaskScope() {
    for (auto& state : states_)
        if (state->running)
            std::fprintf(stderr, "NODE '%s' WAS DELETED BY ITS OWN RUNNING TASK: FREE IT WITH queue_free\n",
                         owner_->get_name().c_str());
    kill_all();
}

TaskHandle TaskScope::start(Task<> task) {
    if (!task.valid() || task.done()) {
        std::fprintf(stderr, "EMPTY TASK STARTED ON '%s' IGNORED\n", owner_->get_name().c_str());
        return {};
    }
    auto state = std::make_shared<detail::TaskState>();
    state->scope = this;
    state->leaf = task.frame();
    task.frame().promise().state = state.get();
    state->root = std::move(task);
    states_.push_back(state);
    resume(state);
    compact();
    return TaskHandle(state);
}

void TaskScope::poll() {
    SceneTree* tree = owner_->get_tree();
    if (!tree) return;
    ++polling_;
    // Tasks started during the poll wait for the next one.
    size_t count = states_.size();
    // Goes by index because a resumed task may append to states_ and reallocate it. compact
    // removes nothing while polling_ is above zero, so the indices stay valid.
    for (size_t i = 0; i < count; ++i) {
        // A task that freed or removed its own node stops the rest of the scope.
        if (owner_->is_queued_for_deletion() || owner_->get_tree() != tree) break;
        auto state = states_[i];
        if (state->finished || state->running || !state->waiter) continue;
        if (state->waiter->ready(*tree)) resume(state);
    }
    --polling_;
    compact();
}

void TaskScope::kill_all() {
    // Works on a copy because cancel compacts states_, which would shift the list under the loop.
    auto snapshot = states_;
    for (auto& state : snapshot) cancel(*state);
}

size_t TaskScope::size() const {
    return size_t(std::count_if(states_.begin(), states_.end(),
                                [](auto& state) { return !state->finished && !state->cancelled; }));
}

void TaskScope::cancel(detail::TaskState& state) {
    if (state.finished) return;
    state.cancelled = true;
    // A task that cancels itself is still executing here, so its frame is left for resume to
    // destroy when control returns.
    if (!state.running) destroy_frame(state);
    compact();
}

void TaskScope::resume(const std::shared_ptr<detail::TaskState>& state) {
    auto keep = state;  // the frame may drop the scope's copy by starting or killing tasks
    // Cleared first because the waiter lives in the frame and goes away as the coroutine moves on;
    // park records a new one at the next wait.
    keep->waiter = nullptr;
    keep->running = true;
    keep->leaf.resume();
    keep->running = false;
    auto root = keep->root.frame();
    // The error is held in the promise, so it has to be reported before destroy_frame releases it.
    if (root.done() && root.promise().error) report_failure(owner_, root.promise().error);
    if (root.done() || keep->cancelled) destroy_frame(*keep);
}

void TaskScope::destroy_frame(detail::TaskState& state) {
    // Set before the frame goes, so a cancel called from one of its destructors returns early
    // instead of destroying it again.
    state.finished = true;
    state.waiter = nullptr;
    state.leaf = {};
    // Moved out first: the frame's destructors may call back into this scope.
    Task<> frame = std::move(state.root);
    frame.reset();
}

void TaskScope::compact() {
    if (polling_ == 0) std::erase_if(states_, [](auto& state) { return state->finished; });
}

}  // namespace engine
