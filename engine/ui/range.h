#pragma once
// A value between a minimum and a maximum, snapped to a step: what sliders and
// progress bars show.

#include "engine/ui/control.h"

namespace engine {

class Range : public Control {
public:
    explicit Range(std::string name = "Range") : Control(std::move(name)) {}

    // --- bounds and step (0: continuous)
    void set_min(double v);
    void set_max(double v);
    void set_step(double v);
    double get_min() const { return min_; }
    double get_max() const { return max_; }
    double get_step() const { return step_; }

    // --- value, clamped and snapped; `value_changed` only when it really changes
    void set_value(double v);
    void set_value_no_signal(double v);
    double get_value() const { return value_; }
    // The value as a fraction of the range, 0..1.
    double get_as_ratio() const;
    void set_as_ratio(double ratio);
    Signal<double> value_changed;

private:
    double fit(double v) const;

    double min_ = 0, max_ = 1, step_ = 0.01, value_ = 0;
};

}  // namespace engine
