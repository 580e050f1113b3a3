#pragma once
// Engine input events, made from SDL events (or by tests). Positions are in the
// 1920x1080 canvas, never in window pixels.

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class MouseButton : uint8_t { None, Left, Right, Middle, WheelUp, WheelDown };

// The keys the game reads; everything else arrives as Other.
enum class Key : uint8_t { None, Space, Tab, Escape, Enter, Num1, Num2, Num3, Num4, F11, Other };

struct InputEvent {
    enum class Type : uint8_t { MouseMotion, MouseButton, Key };

    Type type = Type::MouseMotion;
    Vec2 position;           // canvas position of the pointer (mouse events)
    Vec2 relative;           // motion since the last motion event
    MouseButton button = MouseButton::None;
    Key key = Key::None;
    bool pressed = false;
    bool echo = false;       // a key repeat
    bool alt = false;
    bool shift = false;
    bool ctrl = false;
    bool handled = false;    // set by a receiver that consumed the event

    bool is_mouse() const { return type != Type::Key; }
    // Actions: "left_click" and "right_click" map to the mouse buttons.
    bool is_action(std::string_view action) const;
    bool is_action_pressed(std::string_view action) const { return pressed && !echo && is_action(action); }
    bool is_action_released(std::string_view action) const { return !pressed && is_action(action); }
    bool is_key_pressed(Key k) const { return type == Type::Key && key == k && pressed && !echo; }
};

}  // namespace engine
