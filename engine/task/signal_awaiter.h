#pragma once
// Waiting for a signal inside a task: `co_await next(lever->pressed)`. The connection
// lives in the suspended frame, so destroying the task disconnects it. The first emit
// after the suspension wins and wakes the task at its scope's next poll (the same
// frame when the signal fires before the poll).
//
// A signal can go while it is awaited (its object freed, or every listener cut off
// with disconnect_all); the wait then ends at the next poll all the same, and the
// result says so: for Signal<> it is true when the signal fired and false when it
// went, for one argument an optional value, for several an optional tuple, empty
// when the signal went.
//
//     if (auto name = co_await next(player->animation_finished)) show(*name);

#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/task/task.h"

namespace engine {

template <typename... Args>
class SignalAwaiter : public detail::Waiter {
public:
    using Values = std::tuple<std::decay_t<Args>...>;

    explicit SignalAwaiter(Signal<Args...>& signal) : signal_(&signal) {}

    void parked(const SceneTree*) override {
        connection_ =
            signal_->connect([this](const Args&... args) { values_.emplace(args...); }, ConnectFlags::OneShot);
        signal_ = nullptr;  // the signal may die while we wait; only the connection is kept
    }
    bool ready(const SceneTree&) override { return values_.has_value() || !connection_.get().connected(); }

    auto await_resume() {
        if constexpr (sizeof...(Args) == 0)
            return values_.has_value();
        else if constexpr (sizeof...(Args) == 1) {
            using Value = std::tuple_element_t<0, Values>;
            return values_ ? std::optional<Value>(std::get<0>(std::move(*values_))) : std::optional<Value>();
        } else
            return std::move(values_);
    }

private:
    Signal<Args...>* signal_;
    std::optional<Values> values_;
    ScopedConnection connection_;
};

template <typename... Args>
SignalAwaiter<Args...> next(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

}  // namespace engine
