/*
 * Draws one species row whose look depends on three separate flags: verified shows the mark,
 * current adds a framed background, and selected decides the text colour ahead of current. Colour
 * changes go through recolour, which keeps text and mark alike. A press changes none of these
 * flags here; it only emits the species with its verified state for a listener to act on.
 */
#include "game/computer/database/datapad_race_label.h"

#include "engine/ui/texture_rect.h"
#include "game/records/alien_params.h"

namespace xenopsy {

namespace {

constexpr engine::ButtonState STATES[] = {engine::ButtonState::Normal, engine::ButtonState::Hover,
                                          engine::ButtonState::Pressed, engine::ButtonState::Focus};

}  // namespace

DatapadRaceLabel::DatapadRaceLabel(const AlienParams& race, engine::Vec2 size, int font_size,
                                   std::shared_ptr<engine::Texture> mark)
    : engine::Button(race.str_name()), race_data(&race) {
    set_toggle_mode(true);
    add_to_group(GROUP);
    set_custom_minimum_size(size);
    set_font_size(font_size);
    set_alignment(engine::HAlign::Left);
    set_text(race.str_name());
    set_auto_translate(false);
    mark_ = make_child<engine::TextureRect>("Mark", std::move(mark));
    mark_->set_expand(true);
    mark_->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    mark_->set_mouse_filter(engine::MouseFilter::Ignore);
    mark_->hide();
    // The setters above can run before the mark exists, when size_changed leaves early, so the
    // mark gets its place here.
    size_changed();
    recolour(engine::Color::hex(TEXT_COLOR));
}

void DatapadRaceLabel::set_verified(bool verified) {
    verified_ = verified;
    mark_->set_visible(verified);
}

void DatapadRaceLabel::set_current(bool current) {
    current_ = current;
    if (current) {
        engine::StyleBox box;
        box.bg_color = engine::Color::hex(CURRENT_BACKGROUND);
        box.border = engine::Sides::all(CURRENT_BORDER);
        box.border_color = engine::Color::hex(CURRENT_COLOR);
        box.content_margin = {CURRENT_MARGIN, 0, CURRENT_MARGIN, 0};
        // All four states get the same box, so hovering or pressing does not drop the frame.
        for (engine::ButtonState state : STATES) set_style(state, box);
    } else {
        for (engine::ButtonState state : STATES) clear_style(state);
    }
    recolour(engine::Color::hex(current ? CURRENT_COLOR : TEXT_COLOR));
}

void DatapadRaceLabel::set_selected(bool on) {
    selected = on;
    set_pressed_no_signal(on);
    // Selection wins over the current colour, and deselecting falls back to whichever standing
    // colour current_ calls for.
    if (on)
        recolour(engine::Color::hex(SELECTED_COLOR));
    else
        recolour(engine::Color::hex(current_ ? CURRENT_COLOR : TEXT_COLOR));
}

// The normal state can speak for the others because recolour gives all four the same colour.
engine::Color DatapadRaceLabel::get_text_color() const { return get_font_color(engine::ButtonState::Normal); }

void DatapadRaceLabel::on_pressed() { showed_race_desc.emit(race_data, verified_); }

void DatapadRaceLabel::size_changed() {
    engine::Button::size_changed();
    if (!mark_) return;
    // The mark stands square at the right end of the row.
    const engine::Vec2 size = get_size();
    // For a row of 500 by 56 the side is 33.6, which puts the mark at x 446.4 and y 11.2, leaving
    // 20 free on its right.
    const float side = size.y * 0.6f;
    mark_->set_rect({{size.x - side - CURRENT_MARGIN * 2, (size.y - side) / 2}, {side, side}});
}

void DatapadRaceLabel::recolour(engine::Color color) {
    for (engine::ButtonState state : STATES) set_font_color(state, color);
    mark_->set_modulate(color);
}

}  // namespace xenopsy
