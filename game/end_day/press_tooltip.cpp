/*
 * Shows the label's own tooltip text through Global when the left button goes down on it and hides
 * it when the button comes up; other events are ignored here.
 */
#include "game/end_day/press_tooltip.h"

#include "engine/input/input_event.h"
#include "game/singletons/global.h"

namespace xenopsy {

PressTooltip::PressTooltip(std::string name, std::string text) : engine::Label(std::move(name), std::move(text)) {
    set_mouse_filter(engine::MouseFilter::Stop);
}

void PressTooltip::gui_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left) return;
    if (event.pressed)
        Global::of(*get_tree()).show_tooltip(get_tooltip_text());
    else
        Global::of(*get_tree()).hide_tooltip();
}

}  // namespace xenopsy
