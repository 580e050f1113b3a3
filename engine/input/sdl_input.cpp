/*
 * Turns SDL events into engine events, with positions mapped to the canvas by the function given
 * at construction. Pointer position, held buttons and modifiers are remembered between calls,
 * because some events are completed from what earlier ones reported. Events must therefore be
 * passed in the order they arrive, and those of no interest give an empty result.
 */
#include "engine/input/sdl_input.h"

#include <utility>

namespace engine {

namespace {
MouseButton button_from_sdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        // Further buttons become None, which translate drops before it touches the pointer or the
        // mask.
        default:
            return MouseButton::None;
    }
}
}  // namespace

SdlInput::SdlInput(WindowToCanvas window_to_canvas) : window_to_canvas_(std::move(window_to_canvas)) {}

Key SdlInput::key_from_sdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Num1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Num2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Num3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Num4;
        case SDLK_F11:
            return Key::F11;
        // Other and not None, so an unlisted key still produces an event.
        default:
            return Key::Other;
    }
}

// The state comes from the latest key event, so mouse events carry the modifiers that were held
// then.
void SdlInput::apply_modifiers(InputEvent& event) const {
    event.alt = (modifiers_ & KMOD_ALT) != 0;
    event.shift = (modifiers_ & KMOD_SHIFT) != 0;
    event.ctrl = (modifiers_ & KMOD_CTRL) != 0;
}

std::optional<InputEvent> SdlInput::translate(const SDL_Event& event) {
    std::optional<InputEvent> out;
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            Vec2 p = window_to_canvas_(event.motion.x, event.motion.y);
            // Relative motion in canvas units, so it matches the positions.
            Vec2 relative = has_pointer_ ? p - pointer_ : Vec2{};
            pointer_ = p;
            has_pointer_ = true;
            out = InputEvent::mouse_motion(p, relative, button_mask_);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton button = button_from_sdl(event.button.button);
            if (button == MouseButton::None) return std::nullopt;
            bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            pointer_ = window_to_canvas_(event.button.x, event.button.y);
            has_pointer_ = true;
            // The mask changes before the event is made, so it shows the state afterwards: left
            // down gives 2, right down as well gives 6, and releasing left leaves 4.
            if (pressed)
                button_mask_ |= InputEvent::button_bit(button);
            else
                button_mask_ &= static_cast<uint8_t>(~InputEvent::button_bit(button));
            out = InputEvent::mouse_button(pointer_, button, pressed, button_mask_);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign, which is undone here. Just the sign
            // counts after that: a y of 3 still makes one WheelUp. Purely horizontal scrolling has
            // y = 0 and is dropped.
            int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (steps == 0) return std::nullopt;
            // The wheel event's own coordinates are unset in pushed events: use the tracked pointer.
            out = InputEvent::mouse_button(pointer_, steps > 0 ? MouseButton::WheelUp : MouseButton::WheelDown, true,
                                           button_mask_);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Stored before the event is built, so that apply_modifiers below already uses this
            // key's own state.
            modifiers_ = event.key.keysym.mod;
            out = InputEvent::key_event(key_from_sdl(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                                        event.key.repeat != 0);
            break;
        }
        default:
            return std::nullopt;
    }
    // Each case that reaches this point has filled `out`; the others have returned already.
    apply_modifiers(*out);
    return out;
}

}  // namespace engine
