#pragma once
// Waits written as straight-line code: a Task is a lazy C++20 coroutine that a node
// runs in its task scope. The scope belongs to the node, so when the node is freed
// its suspended tasks are destroyed with it and never resume into a dead `this`.
//
//     Task<> Lever::pull() {
//         co_await wait(0.5);                  // game clock, exact in fixed frames
//         co_await next(tween->finished);      // any Signal; its arguments, empty if it went
//         auto name = co_await next(anim->animation_finished);  // std::optional<std::string>
//         co_await wait_until([&] { return door_open_; });
//         int score = co_await count_score();  // a nested Task<int>
//     }
//     start(pull());                            // from the node: runs to its first wait now
//
// Rules that keep frames safe (g++ 12 destroys some temporaries of a co_await operand
// twice): await only the awaitables of engine/task (anything else fails to compile);
// coroutine lambdas take parameters, never captures (`[](Node* self) -> Task<> {…}(this)`);
// a lambda given to wait_until captures by reference; never keep a reference
// parameter across a suspension, and check again any pointer the node does not own
// (a NodeRef) after each co_await.

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

class SceneTree;
class TaskScope;
template <typename T>
class Task;

namespace detail {

struct TaskState;

// What a suspended task waits for. The scope asks `ready` once a frame, in order.
class Waiter {
public:
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        park(frame.promise().state, this, frame);
    }
    void await_resume() const noexcept {}
    // At the suspension; `tree` is null while the node is outside a tree.
    virtual void parked(const SceneTree* tree) = 0;
    virtual bool ready(const SceneTree& tree) = 0;

protected:
    Waiter() = default;
    ~Waiter() = default;
    // g++ moves a co_await operand into the frame before the suspension; once parked,
    // signals and the scope point at the awaiter, and nothing moves it again.
    Waiter(Waiter&&) = default;
    Waiter& operator=(Waiter&&) = default;

private:
    static void park(TaskState* state, Waiter* waiter, std::coroutine_handle<> frame);
};

template <typename A>
struct is_task : std::false_type {};
template <typename T>
struct is_task<Task<T>> : std::true_type {};

template <typename A>
concept TaskAwaitable = std::derived_from<std::remove_cvref_t<A>, Waiter> || is_task<std::remove_cvref_t<A>>::value;

// A finished frame hands control back to the task that awaited it, if any.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        auto next = frame.promise().continuation;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct PromiseBase {
    // Shared by every frame of one started task: where the innermost one is parked.
    TaskState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    template <typename A>
    A&& await_transform(A&& awaitable) const noexcept {
        static_assert(TaskAwaitable<A>, "a Task awaits only wait, next_frame, wait_until, next(signal) or a Task");
        return std::forward<A>(awaitable);
    }
    void rethrow_error() const {
        if (error) std::rethrow_exception(error);
    }
};

template <typename T>
struct TaskPromise : PromiseBase {
    std::optional<T> result;

    Task<T> get_return_object();
    template <typename V>
    void return_value(V&& value) {
        result.emplace(std::forward<V>(value));
    }
    T take_result() {
        rethrow_error();
        if (!result) throw std::logic_error("a task's result was taken twice");
        T value = std::move(*result);
        result.reset();
        return value;
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() const noexcept {}
    void take_result() const { rethrow_error(); }
};

// Starts the awaited task inside the awaiting one; the result comes back on resume.
template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> child) noexcept : child_(child) {}
    bool await_ready() const noexcept { return !child_ || child_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        child_.promise().continuation = parent;
        child_.promise().state = parent.promise().state;
        return child_;
    }
    T await_resume() {
        if (!child_) throw std::logic_error("awaiting an empty task");
        return child_.promise().take_result();
    }

private:
    std::coroutine_handle<TaskPromise<T>> child_;
};

}  // namespace detail

// Move-only owner of a coroutine frame; nothing runs until it is started or awaited.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() noexcept = default;
    explicit Task(std::coroutine_handle<promise_type> frame) noexcept : frame_(frame) {}
    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return bool(frame_); }
    bool done() const { return frame_ && frame_.done(); }
    // Destroys the frame, wherever it is suspended.
    void reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    detail::TaskAwaiter<T> operator co_await() && noexcept { return detail::TaskAwaiter<T>(frame_); }

private:
    friend class TaskScope;
    std::coroutine_handle<promise_type> frame() const { return frame_; }

    std::coroutine_handle<promise_type> frame_;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
