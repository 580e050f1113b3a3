#pragma once
// A horizontal slider: press anywhere on it to jump there and drag to follow the
// pointer (the press keeps the mouse until released); the wheel moves one step.

#include "engine/ui/range.h"

namespace engine {

class HSlider : public Range {
public:
    static constexpr float GRABBER_SIZE = 28;
    static constexpr float TRACK_HEIGHT = 10;

    explicit HSlider(std::string name = "HSlider");

    bool is_dragging() const { return dragging_; }
    // Emitted when a drag ends, with whether the value changed during it.
    Signal<bool> drag_ended;

    Vec2 get_minimum_size() const override { return {GRABBER_SIZE * 3, GRABBER_SIZE}; }
    void gui_input(InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    void follow(float x);

    bool dragging_ = false;
    double drag_start_value_ = 0;
};

}  // namespace engine
