/*
 * Refits the value whenever a bound, the step or the value is set, so moving a limit can emit
 * value_changed too.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Range::fit(double v) const {
    // Steps count from min_: with min_ 1 and step 2, 4.2 becomes 5. The clamp comes last, so the
    // result may be max_ even off a step.
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    return std::clamp(v, min_, std::max(min_, max_));
}

void Range::set_min(double v) {
    min_ = v;
    set_value(value_);
}

void Range::set_max(double v) {
    max_ = v;
    set_value(value_);
}

void Range::set_step(double v) {
    step_ = std::max(0.0, v);
    set_value(value_);
}

void Range::set_value(double v) {
    v = fit(v);
    if (v == value_) return;
    value_ = v;
    value_changed.emit(value_);
}

void Range::set_value_no_signal(double v) { value_ = fit(v); }

double Range::get_as_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Range::set_as_ratio(double ratio) { set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_)); }

}  // namespace engine
