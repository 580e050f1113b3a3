/*
 * Measures and paints a button as an optional icon and one line of text over a style box picked by
 * state. Setters that change the content mark the cached text picture dirty, ask for a new minimum
 * size, or both. Measuring and drawing both go through text_picture, which rebuilds the picture
 * only when it is out of date and a tree is there to supply fonts and textures. Boxes and colours
 * set on the button itself win over the theme's.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"

namespace engine {

Button::Button(std::string name, std::string text)
    : BaseButton(std::move(name)), text_(*this, [this] { invalidate_text(); }) {
    // Set here rather than in the initialiser list: the callback touches picture_ and dirty_,
    // which are declared after text_ and so are initialised later than it.
    text_.set_text(std::move(text));
}

// Outside a tree line_height is 0 and no picture is built, so any minimum size taken before this
// point lacks the text and has to be measured again.
void Button::enter_tree() {
    text_.enter_tree();
    invalidate_text();
}

void Button::invalidate_text() {
    // Must come before update_minimum_size, which measures through text_picture and would
    // otherwise get the old picture's size.
    dirty_ = true;
    update_minimum_size();
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
    icon_ = std::move(icon);
    update_minimum_size();
}

void Button::set_expand_icon(bool on) {
    expand_icon_ = on;
    update_minimum_size();
}

void Button::set_font_size(int size) {
    if (size == font_size_) return;
    font_size_ = size;
    dirty_ = true;
    update_minimum_size();
}

// Zero, the default, or a negative size counts as unset and falls back to the theme.
int Button::get_font_size() const { return font_size_ > 0 ? font_size_ : get_theme().default_font_size; }

// Never returns Focus: draw lays the focus box over whichever of the other looks applies.
ButtonState Button::get_look_state() const {
    switch (get_draw_mode()) {
        case DrawMode::Disabled:
            return ButtonState::Disabled;
        case DrawMode::Hover:
            return ButtonState::Hover;
        case DrawMode::Pressed:
        case DrawMode::HoverPressed:
            return ButtonState::Pressed;
        case DrawMode::Normal:
            break;
    }
    return ButtonState::Normal;
}

StyleBox Button::get_style(ButtonState state) const {
    // The enum's value is the slot, so ButtonState's order and the array's length of five must
    // change together.
    if (const auto& own = styles_[size_t(state)]) return *own;
    const Theme& t = get_theme();
    switch (state) {
        case ButtonState::Hover:
            return t.button_hover;
        case ButtonState::Pressed:
            return t.button_pressed;
        case ButtonState::Disabled:
            return t.button_disabled;
        case ButtonState::Focus:
            return t.button_focus;
        case ButtonState::Normal:
            break;
    }
    return t.button_normal;
}

Color Button::get_font_color(ButtonState state) const {
    if (const auto& own = colors_[size_t(state)]) return *own;
    const Theme& t = get_theme();
    switch (state) {
        case ButtonState::Hover:
            return t.font_hover_color;
        case ButtonState::Pressed:
            return t.font_pressed_color;
        case ButtonState::Disabled:
            return t.font_disabled_color;
        case ButtonState::Focus:
        case ButtonState::Normal:
            break;
    }
    return t.font_color;
}

// Returns a reference to the single cached picture, so a later call with another colour rebuilds
// it under the caller. Outside a tree it hands back the last picture built, empty if there was
// none.
const TextPicture& Button::text_picture(Color color) const {
    if (!get_tree()) return picture_;
    TextTextures& textures = TextTextures::of(*get_tree());
    // The picture is built from the tree's shared textures, so a new generation there outdates it
    // even if text and colour stayed the same.
    if (!dirty_ && generation_ == textures.generation() && color == built_color_) return picture_;
    dirty_ = false;
    generation_ = textures.generation();
    built_color_ = color;
    RichText text;
    if (!text_.shown().empty()) text.spans.push_back({text_.shown(), {}, TextAlign::Left});
    TextLook look;
    look.font_size = get_font_size();
    look.color = color;
    picture_.build(text, textures, 0, 0, look);
    return picture_;
}

// Keeps a button without text as tall as one line; 0 outside a tree or with no font loaded.
float Button::line_height() const {
    if (!get_tree()) return 0;
    FontLibrary& fonts = TextTextures::of(*get_tree()).fonts();
    return fonts.chain().empty() ? 0
                                 : float(fonts.face_metrics(fonts.chain().front(), get_font_size(), false).height());
}

// An expanded icon keeps its proportions: 32x16 for a text height of 24 becomes 48x24. An icon of
// no height keeps its own size, which avoids dividing by zero.
Vec2 Button::icon_size(float text_height) const {
    if (!icon_) return {};
    Vec2 s = icon_->size();
    if (!expand_icon_ || s.y <= 0) return s;
    return {std::round(s.x * text_height / s.y), text_height};
}

Vec2 Button::get_minimum_size() const {
    // Asking for the colour already built keeps a mere measurement from forcing a rebuild.
    Vec2 text = text_picture(built_color_).size();
    float height = std::max(text.y, line_height());
    Vec2 icon = icon_size(height);
    float gap = icon_ && !text_.shown().empty() ? float(get_theme().separation) : 0;
    Vec2 content{icon.x + gap + text.x, std::max(height, icon.y)};
    // The Normal box's margins are used whatever the current state, so hovering or pressing does
    // not change the minimum size.
    Vec2 margins = get_style(ButtonState::Normal).minimum_size();
    return content + margins;
}

void Button::draw_content(Canvas& canvas, Rect2 content, Color color) const {
    const TextPicture& text = text_picture(color);
    float height = std::max(text.size().y, line_height());
    Vec2 icon = icon_size(height);
    float gap = icon_ && !text_.shown().empty() ? float(get_theme().separation) : 0;
    float width = icon.x + gap + text.size().x;
    float room = content.size.x - width;
    // With content 100 wide at x 10 and 60 used, room is 40: left gives 10, centre 30, right 50.
    float x = content.position.x + (align_ == HAlign::Left ? 0 : align_ == HAlign::Center ? room / 2 : room);
    // Room is negative when the content is too wide; the clamp then keeps the start visible and
    // lets the end run over.
    x = std::floor(std::max(content.position.x, x));
    if (icon_) {
        float y = std::floor(content.position.y + (content.size.y - icon.y) / 2);
        canvas.draw_texture(icon_, Rect2({x, y}, icon));
    }
    float y = std::floor(content.position.y + (content.size.y - text.size().y) / 2);
    text.draw(canvas, {x + icon.x + gap, y}, canvas.time());
}

void Button::draw(Canvas& canvas) {
    ButtonState state = get_look_state();
    Rect2 box({0, 0}, get_size());
    StyleBox style = get_style(state);
    bool boxed = !flat_ || state == ButtonState::Hover || state == ButtonState::Pressed;
    if (boxed) style.draw(canvas, box);
    // The focus ring sits just outside the box.
    if (has_focus() && get_focus_mode() == FocusMode::All) get_style(ButtonState::Focus).draw(canvas, box.grow(4));
    // The state's margins apply even when a flat button draws no box, so the text keeps its inset.
    draw_content(canvas, style.content_rect(box), get_font_color(state));
}

}  // namespace engine
