/*
 * Turns mouse and key events into presses, toggles and signals. A left press sets pressing_,
 * motion keeps inside_ current, and a release over the button goes through press, which keys call
 * directly. Listeners may free the button, so a NodeRef is checked before it is used again after
 * an emit.
 */
#include "engine/ui/base_button.h"

#include "engine/core/node_ref.h"
#include "engine/input/input_event.h"

namespace engine {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {}

void BaseButton::set_disabled(bool disabled) {
    disabled_ = disabled;
    // Drops a press in progress, so the release that follows does nothing.
    if (disabled) pressing_ = false;
}

void BaseButton::set_pressed(bool pressed_now) {
    if (!toggle_mode_ || pressed_now == button_pressed_) return;
    button_pressed_ = pressed_now;
    toggled.emit(pressed_now);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DrawMode::Disabled;
    bool down = pressing_ ? inside_ : button_pressed_;
    // While held, a toggle button previews the result of letting go: one that is on looks up with
    // the pointer inside and down again outside.
    if (pressing_ && toggle_mode_) down = inside_ ? !button_pressed_ : button_pressed_;
    if (down) return is_hovered() ? DrawMode::HoverPressed : DrawMode::Pressed;
    return is_hovered() ? DrawMode::Hover : DrawMode::Normal;
}

void BaseButton::press() {
    if (disabled_) return;
    NodeRef<BaseButton> self(this);
    if (toggle_mode_) {
        button_pressed_ = !button_pressed_;
        toggled.emit(button_pressed_);
        if (!self) return;
    }
    on_pressed();
    if (self) pressed.emit();
}

void BaseButton::gui_input(InputEvent& event) {
    if (event.type == InputEvent::Type::Key) {
        if (event.is_key_pressed(Key::Enter) || event.is_key_pressed(Key::Space)) {
            press();
            event.handled = true;
        }
        return;
    }
    if (event.type == InputEvent::Type::MouseMotion) {
        if (pressing_) inside_ = has_point(event.local_position);
        return;
    }
    if (event.button != MouseButton::Left) return;
    if (event.pressed) {
        if (disabled_) {
            pressed_while_disabled.emit();
            return;
        }
        pressing_ = inside_ = true;
        button_down.emit();
        return;
    }
    if (!pressing_) return;
    // Cleared before the signal, so button_up listeners already see is_pressing() as false.
    pressing_ = false;
    NodeRef<BaseButton> self(this);
    button_up.emit();
    // The release point decides, so dragging off the button before letting go cancels the press.
    if (self && has_point(event.local_position)) press();
}

}  // namespace engine
