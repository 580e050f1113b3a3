#pragma once
// Engine input events, made from SDL events (or by tests). Positions are in the
// 1920x1080 canvas, never in window pixels.

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Wheel steps arrive as presses of WheelUp and WheelDown, with no release.
enum class MouseButton : uint8_t { None, Left, Right, Middle, WheelUp, WheelDown };

// The keys the game reads; everything else arrives as Other.
enum class Key : uint8_t { None, Space, Tab, Escape, Enter, Num1, Num2, Num3, Num4, F11, Other };

struct InputEvent {
    enum class Type : uint8_t { MouseMotion, MouseButton, Key };

    Type type = Type::MouseMotion;
    Vec2 position;        // canvas position of the pointer (mouse events)
    Vec2 local_position;  // the pointer in the receiving control's or area's coordinates
    Vec2 relative;        // motion since the last motion event
    MouseButton button = MouseButton::None;
    uint8_t button_mask = 0;  // buttons held, bit (1 << button), after this event
    Key key = Key::None;
    bool pressed = false;
    bool echo = false;  // a key repeat
    bool alt = false;
    bool shift = false;
    bool ctrl = false;
    bool handled = false;  // set by a receiver that consumed the event

    // --- making events
    static InputEvent mouse_motion(Vec2 position, Vec2 relative, uint8_t button_mask = 0);
    static InputEvent mouse_button(Vec2 position, MouseButton button, bool pressed, uint8_t button_mask = 0);
    static InputEvent key_event(Key key, bool pressed, bool echo = false);
    static constexpr uint8_t button_bit(MouseButton b) { return static_cast<uint8_t>(1u << static_cast<unsigned>(b)); }

    // --- reading events
    bool is_mouse() const { return type != Type::Key; }
    bool is_button_held(MouseButton b) const { return (button_mask & button_bit(b)) != 0; }
    bool is_wheel() const {
        return type == Type::MouseButton && (button == MouseButton::WheelUp || button == MouseButton::WheelDown);
    }
    // Actions: "left_click" and "right_click" map to the mouse buttons.
    bool is_action(std::string_view action) const;
    bool is_action_pressed(std::string_view action) const { return pressed && !echo && is_action(action); }
    bool is_action_released(std::string_view action) const { return !pressed && is_action(action); }
    bool is_key_pressed(Key k) const { return type == Type::Key && key == k && pressed && !echo; }
};

}  // namespace engine
