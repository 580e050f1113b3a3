/*
 * Builds and restyles one blank of the form. The constructor lays out an inner frame, a label and
 * a mark from the given size, and starts with the empty look. Later texts come through
 * set_answer_text(), which picks the look from whether the text is blank and fades in only a
 * filled one.
 */
#include "game/report/blank_space.h"

#include "engine/render/resources.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/texture_rect.h"

namespace xenopsy {

namespace {

constexpr float BORDER = 3;
constexpr float INNER_INSET = 7;
constexpr float MARK_SIZE = 40;

// An empty string counts as blank too, since the search finds nothing in it.
bool blank_text(const std::string& text) { return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos; }

engine::StyleBox outline(engine::Color border, engine::Color background, float width) {
    engine::StyleBox box;
    box.border = engine::Sides::all(width);
    box.border_color = border;
    box.bg_color = background;
    return box;
}

}  // namespace

BlankSpace::BlankSpace(TYPES type, engine::Vec2 size, engine::Resources* resources)
    : engine::Panel("Blank"), blank_type(type) {
    set_size(size);
    set_mouse_filter(engine::MouseFilter::Ignore);
    inner_ = make_child<engine::Panel>("Inner");
    inner_->set_rect({{INNER_INSET, INNER_INSET}, size - engine::Vec2{INNER_INSET, INNER_INSET} * 2});
    inner_->set_mouse_filter(engine::MouseFilter::Ignore);
    // The text leaves room on the right for the mark.
    label_ = make_child<engine::AutoSizeLabel>("Label");
    // The label ends where the mark begins: with a width of 300 it starts at 21 and is 225 wide,
    // and the mark starts at 300 - 14 - 40 = 246.
    label_->set_rect(
        {{INNER_INSET * 3, INNER_INSET}, {size.x - INNER_INSET * 5 - MARK_SIZE, size.y - INNER_INSET * 2}});
    label_->set_vertical_alignment(engine::VAlign::Center);
    label_->set_clip_text(true);
    label_->set_mouse_filter(engine::MouseFilter::Ignore);
    mark_ = make_child<engine::TextureRect>("Mark");
    mark_->set_rect({{size.x - INNER_INSET * 2 - MARK_SIZE, (size.y - MARK_SIZE) / 2}, {MARK_SIZE, MARK_SIZE}});
    mark_->set_stretch_mode(engine::StretchMode::Scale);
    mark_->set_mouse_filter(engine::MouseFilter::Ignore);
    if (resources) {
        filled_mark_ = resources->load_texture(FILLED_MARK);
        empty_mark_ = resources->load_texture(EMPTY_MARK);
    }
    // Comes last because it styles the children and uses the marks set above.
    apply_look(false);
}

void BlankSpace::enter_tree() { add_to_group(GROUP); }

void BlankSpace::set_answer_text(const std::string& text) {
    answer_text_ = text;
    label_->set_font_size(FONT_SIZE);
    label_->set_max_font_size(FONT_SIZE);
    label_->set_text(text);
    // Text of spaces alone is still kept as the answer, but the blank reads as not filled.
    if (blank_text(text)) {
        apply_look(false);
        return;
    }
    // The fade runs from the current alpha, so the blank has to be clear before it starts.
    set_modulate(engine::Color(1, 1, 1, 0));
    apply_look(true);
    fade_in();
}

void BlankSpace::fade_in() {
    // Outside the tree the blank is made opaque at once, or it would stay clear.
    if (!get_tree()) {
        set_modulate(engine::WHITE);
        return;
    }
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Quad).set_ease(engine::Ease::In);
    // In all 0.45 seconds: up to 1, down to about 0.62, and up again.
    tween->tween_property(this, "modulate:a", 1.0f, FADE_SECONDS);
    tween->tween_property(this, "modulate:a", DIP_ALPHA, DIP_SECONDS);
    tween->tween_property(this, "modulate:a", 1.0f, FADE_SECONDS);
}

void BlankSpace::apply_look(bool filled) {
    filled_ = filled;
    const engine::Color color = engine::Color::hex(filled ? FILLED_COLOR : EMPTY_COLOR);
    const engine::Color inner = engine::Color::hex(filled ? FILLED_INNER : EMPTY_INNER);
    // A faint wash of the border colour behind the text keeps it readable on the dark form.
    set_style(outline(color, engine::Color(color.r, color.g, color.b, 0.14f), BORDER));
    inner_->set_style(outline(inner, engine::TRANSPARENT, 2));
    if (filled) label_->set_font_color(engine::Color::hex(FILLED_TEXT));
    mark_->set_texture(filled ? filled_mark_ : empty_mark_);
    mark_->set_self_modulate(color);
}

}  // namespace xenopsy
