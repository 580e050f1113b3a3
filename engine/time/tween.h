#pragma once
// Interpolates values over time in a script of steps: property moves, waits and
// calls, one after another by default, or side by side. A tween is bound to the
// node that made it and dies with it without touching it again; it runs in the
// tree's time service once per frame, after every node's process (see
// time_service.h). Hold it by shared_ptr to steer it; capture it only weakly in
// its own callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/core/signal.h"
#include "engine/time/clock_ns.h"
#include "engine/time/tweener.h"

namespace engine {

class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- steps, appended in order
    template <typename T>
    PropertyTweener<T>& tween_property(Node* target, Property<T> property, std::type_identity_t<T> final_value,
                                       double seconds) {
        return append(std::make_unique<PropertyTweener<T>>(target, std::move(property), final_value,
                                                           duration_ns(seconds), trans_, ease_));
    }
    // A built-in property by name ("position", "modulate:a" …); a node without it
    // prints one line and the step is skipped.
    PropertyTweener<float>& tween_property(Node* target, std::string_view name, float final_value, double seconds);
    PropertyTweener<Vec2>& tween_property(Node* target, std::string_view name, Vec2 final_value, double seconds);
    PropertyTweener<Color>& tween_property(Node* target, std::string_view name, Color final_value, double seconds);
    IntervalTweener& tween_interval(double seconds);
    CallbackTweener& tween_callback(std::function<void()> fn);

    // --- composition
    // Every following step runs with the one before it (until chain()).
    Tween& set_parallel(bool on = true);
    // Only the next step runs with the one before it.
    Tween& parallel();
    // The next step waits for the ones before it, even in parallel mode.
    Tween& chain();
    // Runs the whole script `loops` times; 0 loops forever.
    Tween& set_loops(int loops = 0);
    // Curve for the property steps appended after this.
    Tween& set_trans(Trans trans);
    Tween& set_ease(Ease ease);

    // --- control
    // Stops for good, without `finished`.
    void kill();
    void pause();
    void play();
    // Valid and not paused.
    bool is_running() const;
    // False once finished or killed, or when its owner is gone.
    bool is_valid() const;

    // Once, when every step (of the last loop) has ended.
    Signal<> finished;

private:
    friend class TimeService;
    friend std::shared_ptr<Tween> create_tween(Node* owner);

    struct Group {
        std::vector<std::unique_ptr<Tweener>> steps;
    };

    static int64_t duration_ns(double seconds) { return seconds > 0 ? seconds_to_ns(seconds) : 0; }
    template <typename S>
    S& append(std::unique_ptr<S> step) {
        S& ref = *step;
        bool join = !groups_.empty() && !chain_next_ && (parallel_ || parallel_next_);
        if (!join) groups_.emplace_back();
        groups_.back().steps.push_back(std::move(step));
        parallel_next_ = chain_next_ = false;
        return ref;
    }
    template <typename T>
    PropertyTweener<T>& append_named(Node* target, std::string_view name, T final_value, double seconds);

    // Made by the time service (create_tween).
    explicit Tween(Node* owner) : owner_(owner) {}
    // Called by the time service: runs `delta_ns` of the script.
    void advance(int64_t delta_ns);
    // Runs the current group to the group time it has reached; true when it has ended.
    bool run_current_group();
    // Drops the steps (and whatever their functions hold) once the tween is over.
    void release();

    NodeRef<Node> owner_;
    std::vector<Group> groups_;
    size_t current_ = 0;
    bool group_begun_ = false;
    int64_t group_elapsed_ns_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool parallel_ = false;
    bool parallel_next_ = false;
    bool chain_next_ = false;
    bool valid_ = true;
    bool paused_ = false;
    // An endless script that takes no time runs once a frame.
    bool loop_took_time_ = false;
    uint64_t created_frame_ = 0;
};

}  // namespace engine
