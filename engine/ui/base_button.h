#pragma once
// What every clickable control shares: a left click pressed and released on it
// presses it; in toggle mode the press flips `button_pressed`. Enter and Space press
// it while it has the keyboard focus, which a click does not give (Space may mean
// something else on the screen around it): a screen that wants keys on a button
// asks for the focus with a focus mode or a grab. A disabled button takes its
// clicks without acting on them but still reports them, so that a listener (the
// sound manager) can answer a refused press.

#include "engine/ui/control.h"

namespace engine {

class BaseButton : public Control {
public:
    // The look a button draws in.
    enum class DrawMode { Normal, Hover, Pressed, Disabled, HoverPressed };

    explicit BaseButton(std::string name = "BaseButton");

    // --- state
    void set_disabled(bool disabled);
    bool is_disabled() const { return disabled_; }
    void set_toggle_mode(bool on) { toggle_mode_ = on; }
    bool is_toggle_mode() const { return toggle_mode_; }
    // `button_pressed`: held down in toggle mode. Setting it emits `toggled` when it changes.
    void set_pressed(bool pressed);
    void set_pressed_no_signal(bool pressed) { button_pressed_ = pressed; }
    bool is_pressed() const { return button_pressed_; }
    // Held by the mouse right now.
    bool is_pressing() const { return pressing_; }
    DrawMode get_draw_mode() const;

    // --- input
    void gui_input(InputEvent& event) override;
    // Presses it as a click would (keys, tests, scripted menus); does nothing when disabled.
    void press();

    // --- signals
    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;
    Signal<> button_up;
    // A left-click press on the button while it is disabled.
    Signal<> pressed_while_disabled;

protected:
    // Runs before `pressed` is emitted.
    virtual void on_pressed() {}
    void focus_exit() override { pressing_ = false; }

private:
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool button_pressed_ = false;
    bool pressing_ = false;  // the press began on the button and is still held
    bool inside_ = false;    // while pressing: the pointer is over the button
};

}  // namespace engine
