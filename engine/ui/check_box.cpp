/*
 * Draws a toggle as a square, ticked when checked, with left-aligned text after it. Text layout,
 * colours and the look state come from Button, while the minimum size and the drawing are its own.
 * Both use the same padding and box_size, so a change to one has to be matched in the other.
 */
#include "engine/ui/check_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {
constexpr float PADDING = 4;
}

CheckBox::CheckBox(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
    set_toggle_mode(true);
    set_alignment(HAlign::Left);
}

// A line height of 30 gives a box of 21; one of 20 would give 14 and is raised to 16.
float CheckBox::box_size() const { return std::round(std::max(16.f, line_height() * 0.7f)); }

Vec2 CheckBox::get_minimum_size() const {
    Vec2 text = text_picture(get_font_color(ButtonState::Normal)).size();
    float gap = text.x > 0 ? float(get_theme().separation) : 0;
    return {PADDING * 2 + box_size() + gap + text.x, PADDING * 2 + std::max({text.y, line_height(), box_size()})};
}

void CheckBox::draw(Canvas& canvas) {
    const Theme& theme = get_theme();
    ButtonState state = get_look_state();
    // During a press the tick follows the current look, previewing the press; otherwise it shows
    // the stored toggle value.
    bool checked = is_pressing() ? state == ButtonState::Pressed : is_pressed();
    float box = box_size();
    Rect2 square(PADDING, std::floor((get_size().y - box) / 2), box, box);
    StyleBox look = checked ? theme.check_box_checked : theme.check_box;
    if (state == ButtonState::Hover) look.border_color = theme.font_hover_color;
    if (state == ButtonState::Disabled) look.border_color = look.border_color.with_alpha(0.3f);
    look.draw(canvas, square);
    if (checked) {
        // The tick, in the panel's dark blue on the gold box.
        Color ink = theme.button_pressed.bg_color;
        float s = box;
        canvas.draw_polyline({{square.position.x + s * 0.22f, square.position.y + s * 0.52f},
                              {square.position.x + s * 0.42f, square.position.y + s * 0.72f},
                              {square.position.x + s * 0.78f, square.position.y + s * 0.28f}},
                             ink, std::max(2.f, s / 8));
    }
    // The box already shows the pressed look, so the text stays in its normal colour.
    Color color = get_font_color(state == ButtonState::Pressed ? ButtonState::Normal : state);
    float gap = float(theme.separation);
    Rect2 content(square.end().x + gap, 0, get_size().x - square.end().x - gap, get_size().y);
    draw_content(canvas, content, color);
}

}  // namespace engine
