/*
 * Keeps a laid-out picture of the text and rebuilds it only on demand. Setters mark it dirty, and
 * those that can alter the space needed also ask for a new minimum size; get_picture then rebuilds
 * it for measuring or drawing, whichever comes first. The textures come from the tree, so outside
 * one nothing is built and the minimum size is empty.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"

namespace engine {

Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(*this, [this] {
          invalidate();
          shown_text_changed();
      }) {
    // Keeps the label out of the router's picking, so the mouse reaches what lies beneath.
    set_mouse_filter(MouseFilter::Ignore);
    // Set in the body, when the members the callback touches, such as dirty_, have been
    // initialised.
    text_.set_text(std::move(text));
}

void Label::enter_tree() {
    text_.enter_tree();
    // Now that there is a tree, the text can be measured for the first time.
    invalidate();
}

void Label::invalidate() {
    dirty_ = true;
    update_minimum_size();
}

void Label::set_font_size(int size) {
    if (size == font_size_) return;
    font_size_ = size;
    invalidate();
}

// Zero or less means the theme's size.
int Label::get_font_size() const { return font_size_ > 0 ? font_size_ : get_theme().default_font_size; }

void Label::set_font_color(Color color) {
    font_color_ = color;
    // A colour needs a new picture but no new minimum size.
    dirty_ = true;
}

Color Label::get_font_color() const { return font_color_.value_or(get_theme().font_color); }

void Label::set_bold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    invalidate();
}

// A negative size brings back both the theme's outline size and its colour.
void Label::set_outline(int size, Color color) {
    outline_size_ = size;
    outline_color_ = color;
    dirty_ = true;
}

void Label::set_horizontal_alignment(HAlign a) {
    h_align_ = a;
    dirty_ = true;
}

// Used only when drawing, so the picture stays valid; horizontal alignment is part of the layout.
void Label::set_vertical_alignment(VAlign a) { v_align_ = a; }

void Label::set_autowrap(bool on) {
    if (on == autowrap_) return;
    autowrap_ = on;
    invalidate();
}

void Label::set_clip_text(bool on) {
    if (on == clip_text_) return;
    clip_text_ = on;
    update_minimum_size();
}

void Label::set_line_spacing(float pixels) {
    line_spacing_ = pixels;
    invalidate();
}

TextLook Label::look() const {
    const Theme& theme = get_theme();
    TextLook l;
    l.font_size = get_font_size();
    l.color = get_font_color();
    l.outline = outline_size_ >= 0 ? outline_size_ : int(theme.outline_size);
    l.outline_color = outline_size_ >= 0 ? outline_color_ : theme.font_outline_color;
    l.line_spacing = line_spacing_;
    l.align = h_align_ == HAlign::Left ? 0.f : h_align_ == HAlign::Center ? 0.5f : 1.f;
    return l;
}

const TextPicture& Label::get_picture() const {
    if (!get_tree()) return picture_;
    TextTextures& textures = TextTextures::of(*get_tree());
    // A new generation of the textures makes the picture stale even when the label itself did not
    // change.
    if (!dirty_ && generation_ == textures.generation()) return picture_;
    dirty_ = false;
    generation_ = textures.generation();
    laid_width_ = get_size().x;
    RichText text;
    if (!text_.shown().empty())
        text.spans.push_back({text_.shown(), SpanStyle{bold_, false, std::nullopt, std::nullopt}, TextAlign::Left});
    picture_.build(text, textures, autowrap_ ? get_size().x : 0, get_size().x, look());
    return picture_;
}

Vec2 Label::get_minimum_size() const {
    if (!get_tree() || text_.shown().empty()) return {};
    Vec2 content = get_picture().size();
    // No width is asked for, so a container may narrow the label; the height is that of the layout
    // at its current width.
    if (autowrap_ || clip_text_) return {0, content.y};
    return content;
}

void Label::size_changed() {
    if (get_size().x == laid_width_) return;  // the layout depends on the width alone
    dirty_ = true;
    if (!autowrap_ || !get_tree()) return;
    // Wrapped text grows taller as it narrows: containers must hear of it.
    float before = picture_.size().y;
    // before was read from the old picture, since get_picture lays the text out again at the new
    // width.
    if (get_picture().size().y != before) update_minimum_size();
}

void Label::draw(Canvas& canvas) {
    const TextPicture& p = get_picture();
    Vec2 size = get_size();
    // Negative when the text is taller than the label: centred text then sticks out at both ends,
    // bottom-aligned text at the top.
    float room = size.y - p.size().y;
    float y = v_align_ == VAlign::Top ? 0 : v_align_ == VAlign::Center ? room / 2 : room;
    if (clip_text_) canvas.push_clip(Rect2({0, 0}, size));
    // Whole pixels only: a room of 15 centres at 7.5 and draws at 7.
    p.draw(canvas, {0, std::floor(y)}, canvas.time());
    if (clip_text_) canvas.pop_clip();
}

}  // namespace engine
