/*
 * Builds input events by filling in the fields that matter for their kind and leaving the rest at
 * their defaults, and matches mouse buttons to action names.
 */
#include "engine/input/input_event.h"

namespace engine {

InputEvent InputEvent::mouse_motion(Vec2 position, Vec2 relative, uint8_t button_mask) {
    InputEvent e;
    e.type = Type::MouseMotion;
    e.position = position;
    e.relative = relative;
    e.button_mask = button_mask;
    return e;
}

InputEvent InputEvent::mouse_button(Vec2 position, MouseButton button, bool pressed, uint8_t button_mask) {
    InputEvent e;
    e.type = Type::MouseButton;
    e.position = position;
    e.button = button;
    e.pressed = pressed;
    e.button_mask = button_mask;
    return e;
}

InputEvent InputEvent::key_event(Key key, bool pressed, bool echo) {
    InputEvent e;
    e.type = Type::Key;
    e.key = key;
    e.pressed = pressed;
    e.echo = echo;
    return e;
}

// Ignores `pressed`, so press and release both match; is_action_pressed and is_action_released
// tell them apart. Unknown names match nothing.
bool InputEvent::is_action(std::string_view action) const {
    if (type != Type::MouseButton) return false;
    if (action == "left_click") return button == MouseButton::Left;
    if (action == "right_click") return button == MouseButton::Right;
    return false;
}

}  // namespace engine
