#pragma once
// The steps of a tween. Each step is a function of the time since its group of
// parallel steps began, so a step ends on the exact nanosecond its duration says and
// the next group starts with the rest of the frame.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/node_ref.h"
#include "engine/time/easing.h"
#include "engine/time/property.h"

namespace engine {

class Tweener {
public:
    virtual ~Tweener() = default;

    // The group begins (again, on each loop).
    virtual void begin() { done_ = false; }
    // Brings the step to `elapsed_ns` since its group began.
    virtual void update(int64_t elapsed_ns) = 0;
    bool is_done() const { return done_; }
    // Group time at which the step ended (early when skipped).
    int64_t end_ns() const { return end_ns_; }

protected:
    void finish(int64_t at_ns) {
        done_ = true;
        end_ns_ = at_ns;
    }

private:
    bool done_ = false;
    int64_t end_ns_ = 0;
};

// Waits.
class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(int64_t duration_ns) : duration_ns_(duration_ns) {}
    void update(int64_t elapsed_ns) override {
        if (!is_done() && elapsed_ns >= duration_ns_) finish(duration_ns_);
    }

private:
    int64_t duration_ns_;
};

// Calls a function once.
class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(int64_t /*elapsed_ns*/) override {
        if (is_done()) return;
        finish(0);  // first: the call may re-enter the tween
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

// Moves one property of a node from its value when the step begins (or `from`) to a
// final value (or by it, relative), along an easing curve. A freed target ends the
// step at once, untouched.
template <typename T>
class PropertyTweener : public Tweener {
public:
    PropertyTweener(Node* target, Property<T> property, T final_value, int64_t duration_ns, Trans trans, Ease ease)
        : target_(target),
          property_(std::move(property)),
          final_(final_value),
          duration_ns_(duration_ns),
          trans_(trans),
          ease_(ease) {}

    // --- shaping, chained after tween_property
    PropertyTweener& set_trans(Trans trans) {
        trans_ = trans;
        return *this;
    }
    PropertyTweener& set_ease(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // Starts from this value instead of the one the property has.
    PropertyTweener& from(T value) {
        from_ = value;
        return *this;
    }
    // The final value is added to the start value.
    PropertyTweener& as_relative() {
        relative_ = true;
        return *this;
    }

    void begin() override {
        Tweener::begin();
        started_ = false;
    }

    void update(int64_t elapsed_ns) override {
        if (is_done()) return;
        Node* node = target_.get();
        if (!node || !property_) {
            finish(started_ ? elapsed_ns : 0);
            return;
        }
        if (!started_) {
            started_ = true;
            start_ = from_ ? *from_ : property_.get(*node);
            end_ = relative_ ? add_values(start_, final_) : final_;
        }
        if (elapsed_ns >= duration_ns_) {
            finish(duration_ns_);
            property_.set(*node, end_);
            return;
        }
        double t = double(elapsed_ns) / double(duration_ns_);
        property_.set(*node, lerp(start_, end_, ease(trans_, ease_, t)));
    }

private:
    NodeRef<Node> target_;
    Property<T> property_;
    T final_;
    int64_t duration_ns_;
    Trans trans_;
    Ease ease_;
    std::optional<T> from_;
    bool relative_ = false;
    bool started_ = false;
    T start_{};
    T end_{};
};

}  // namespace engine
