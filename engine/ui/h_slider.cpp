/*
 * Turns mouse input into a value and draws the value back as a track, a fill and a grabber. A left
 * press starts a drag, motion moves the value through follow while it lasts, and the left release
 * ends it. follow and draw use the same travel, the width less one grabber, so the grabber is
 * drawn centred under the pointer that set it, up to rounding and the value's step.
 */
#include "engine/ui/h_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/ui/theme.h"

namespace engine {

HSlider::HSlider(std::string name) : Range(std::move(name)) {}

void HSlider::follow(float x) {
    float span = get_size().x - GRABBER_SIZE;
    // At width 228 the travel is 200, so a pointer at 114 gives (114 - 14) / 200 = 0.5.
    if (span > 0) set_as_ratio((x - GRABBER_SIZE / 2) / span);
}

void HSlider::gui_input(InputEvent& event) {
    if (event.type == InputEvent::Type::MouseMotion) {
        if (dragging_) follow(event.local_position.x);
        return;
    }
    if (event.type != InputEvent::Type::MouseButton || !event.pressed) {
        if (event.type == InputEvent::Type::MouseButton && event.button == MouseButton::Left && dragging_) {
            // Cleared before the signal, so handlers find is_dragging() false.
            dragging_ = false;
            drag_ended.emit(get_value() != drag_start_value_);
        }
        return;
    }
    // Without a step the wheel moves a twentieth of the range, 5 for 0 to 100.
    double step = get_step() > 0 ? get_step() : (get_max() - get_min()) / 20;
    if (event.button == MouseButton::WheelUp) set_value(get_value() + step);
    if (event.button == MouseButton::WheelDown) set_value(get_value() - step);
    if (event.button == MouseButton::Left) {
        dragging_ = true;
        // Taken before the jump, so a plain click that moves the value counts as a change.
        drag_start_value_ = get_value();
        follow(event.local_position.x);
    }
}

void HSlider::draw(Canvas& canvas) {
    const Theme& theme = get_theme();
    Vec2 size = get_size();
    float mid = std::floor(size.y / 2);
    Rect2 track(0, mid - TRACK_HEIGHT / 2, size.x, TRACK_HEIGHT);
    theme.slider_track.draw(canvas, track);
    float x = std::round(float(get_as_ratio()) * (size.x - GRABBER_SIZE));
    theme.slider_fill.draw(canvas, Rect2(0, track.position.y, x + GRABBER_SIZE / 2, TRACK_HEIGHT));
    const StyleBox& grab = is_hovered() || dragging_ ? theme.grabber_hover : theme.grabber;
    grab.draw(canvas, Rect2(x, mid - GRABBER_SIZE / 2, GRABBER_SIZE, GRABBER_SIZE));
}

}  // namespace engine
