/*
 * Gives a list of toggle buttons its one-at-a-time behaviour by hand: a button's press handler
 * calls release_others, which finds the siblings through buttons_of.
 */
#include "game/computer/database/section_buttons.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace xenopsy {

engine::Button* add_list_button(engine::VBoxContainer& column, const std::string& text, engine::Vec2 size,
                                int font_size, const char* group) {
    auto* button = column.make_child<engine::Button>("Entry");
    button->set_text(text);
    // The text is shown as passed in, so callers translate it first where needed.
    button->set_auto_translate(false);
    button->set_toggle_mode(true);
    button->set_custom_minimum_size(size);
    button->set_font_size(font_size);
    button->add_to_group(group);
    return button;
}

std::vector<engine::Button*> buttons_of(const engine::VBoxContainer& column) {
    std::vector<engine::Button*> out;
    for (const auto& child : column.get_children())
        if (auto* button = dynamic_cast<engine::Button*>(child.get())) out.push_back(button);
    return out;
}

void release_others(const engine::VBoxContainer& column, engine::Button& pressed) {
    for (engine::Button* button : buttons_of(column))
        if (button != &pressed && button->is_pressed()) button->set_pressed_no_signal(false);
    // Pressing the button that is already down toggles it up, so it is set down again here.
    pressed.set_pressed_no_signal(true);
}

// Leaves the mouse filter alone, so a HoldTip keeps the Stop it set for itself and still receives
// presses.
void place_caption(engine::Label& caption, const CardField& field, engine::Color color) {
    caption.set_rect(field.rect);
    if (field.font_size > 0) caption.set_font_size(field.font_size);
    caption.set_horizontal_alignment(field.align);
    caption.set_vertical_alignment(engine::VAlign::Center);
    caption.set_font_color(color);
}

}  // namespace xenopsy
