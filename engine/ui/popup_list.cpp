/*
 * Builds the row pictures on entering the tree, then place() uses their sizes to choose the list's
 * side, size and first scroll offset. Drawing and hit testing share row_height() and scroll_, so a
 * row is hit where it is drawn. gui_input() handles hovering, the wheel and choosing; input()
 * handles presses outside and Escape. A choice and a dismissal both end in close(), which acts
 * once.
 */
#include "engine/ui/popup_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {
constexpr float EDGE = 8;  // kept free at the canvas border
}

PopupList::PopupList(std::vector<OptionItem> items, int selected, int font_size, Rect2 anchor)
    : Control("PopupList"), items_(std::move(items)), selected_(selected), font_size_(font_size), anchor_(anchor) {}

void PopupList::enter_tree() {
    const Theme& theme = get_theme();
    TextTextures& textures = TextTextures::of(*get_tree());
    // One picture per row in each look, so hovering only swaps pictures. Both vectors run parallel
    // to items_ and must be filled before place(), which measures normal_.
    normal_.assign(items_.size(), {});
    lit_.assign(items_.size(), {});
    for (size_t i = 0; i < items_.size(); ++i) {
        RichText text;
        if (!items_[i].text.empty()) text.spans.push_back({items_[i].text, {}, TextAlign::Left});
        TextLook look;
        look.font_size = font_size_;
        look.color = items_[i].disabled    ? theme.font_disabled_color
                     : int(i) == selected_ ? theme.font_hover_color
                                           : theme.font_color;
        normal_[i].build(text, textures, 0, 0, look);
        look.color = theme.font_hover_color;
        lit_[i].build(text, textures, 0, 0, look);
    }
    place();
}

float PopupList::row_height() const {
    const Theme& theme = get_theme();
    float text = 0;
    for (const TextPicture& p : normal_) text = std::max(text, p.size().y);
    // With no text in any row the font size stands in, so icon rows still get a height.
    if (text <= 0) text = float(font_size_);
    return std::round(text + theme.popup_hover.content_margin.size().y);
}

void PopupList::place() {
    const Theme& theme = get_theme();
    const StyleBox& row = theme.popup_hover;
    float widest = 0, h = row_height();
    for (size_t i = 0; i < items_.size(); ++i) {
        float icon = items_[i].icon ? h - row.content_margin.size().y + float(theme.separation) : 0;
        widest = std::max(widest, icon + normal_[i].size().x);
    }
    Vec2 margins = theme.popup.content_margin.size();
    float width = std::max(anchor_.size.x, widest + row.content_margin.size().x + margins.x);
    float below = float(Renderer::HEIGHT) - EDGE - anchor_.end().y, above = anchor_.position.y - EDGE;
    float wanted = h * float(items_.size()) + margins.y;
    // Below wins when the list fits there or has at least as much room. With 10 rows of 30,
    // margins of 8, 200 below and 300 above, 308 is wanted, so it opens above.
    bool down = wanted <= below || below >= above;
    float room = down ? below : above;
    // Whole rows only, and at least one: in that example (300 - 8) / 30 gives 9 rows and a height
    // of 278.
    visible_rows_ = std::max(1, std::min(int(items_.size()), int((room - margins.y) / h)));
    float height = h * float(visible_rows_) + margins.y;
    // The inner max keeps the upper bound from falling under EDGE when the list is wider than the
    // canvas, as std::clamp needs ordered bounds.
    float x = std::clamp(anchor_.position.x, EDGE, std::max(EDGE, float(Renderer::WIDTH) - EDGE - width));
    set_position({x, down ? anchor_.end().y : anchor_.position.y - height});
    set_size({width, height});
    // The selected row in view.
    float max_scroll = std::max(0.f, float(items_.size() - size_t(visible_rows_)) * h);
    // Puts the selected row near the middle: row 6 of 10 with 5 visible and a height of 30 gives
    // (6 - 2) * 30 = 120, under the limit of 150. No selection (-1) clamps to 0.
    scroll_ = std::clamp(float(selected_ - visible_rows_ / 2) * h, 0.f, max_scroll);
}

Rect2 PopupList::get_item_rect(int index) const {
    const Sides& m = get_theme().popup.content_margin;
    float h = row_height();
    return {m.left, m.top + float(index) * h - scroll_, get_size().x - m.left - m.right, h};
}

int PopupList::row_at(Vec2 point) const {
    Rect2 inner = get_theme().popup.content_rect(Rect2({}, get_size()));
    if (!inner.has_point(point)) return -1;
    // Adding the scroll turns the point into a distance from the first row: 70 down with a scroll
    // of 60 and rows of 30 is row 4.
    int row = int((point.y - inner.position.y + scroll_) / row_height());
    return row >= 0 && row < int(items_.size()) ? row : -1;
}

void PopupList::close() {
    if (closing_) return;
    // Set before the signal, so a handler of closed that calls close() again returns at once.
    closing_ = true;
    closed.emit();
    queue_free();
}

void PopupList::gui_input(InputEvent& event) {
    event.handled = true;
    if (closing_) return;
    if (event.type == InputEvent::Type::MouseMotion) {
        hovered_ = row_at(event.local_position);
        return;
    }
    if (!event.pressed) return;
    if (event.is_wheel()) {
        float max_scroll = std::max(0.f, float(items_.size() - size_t(visible_rows_)) * row_height());
        scroll_ =
            std::clamp(scroll_ + (event.button == MouseButton::WheelDown ? 1 : -1) * row_height(), 0.f, max_scroll);
        // The rows moved under a still pointer, so another one may be hovered.
        hovered_ = row_at(event.local_position);
        return;
    }
    int row = row_at(event.local_position);
    if (event.button != MouseButton::Left || row < 0 || items_[size_t(row)].disabled) return;
    // A handler may free the list, so the reference is checked before close() touches it.
    NodeRef<PopupList> self(this);
    item_chosen.emit(row);
    if (self) close();
}

void PopupList::input(InputEvent& event) {
    if (closing_) return;
    bool press_outside = event.type == InputEvent::Type::MouseButton && event.pressed && !event.is_wheel() &&
                         !Rect2({}, get_size()).has_point(to_local(event.position));
    if (press_outside || event.is_key_pressed(Key::Escape)) {
        close();
        event.handled = true;
    }
    if (event.type == InputEvent::Type::MouseMotion && !Rect2({}, get_size()).has_point(to_local(event.position)))
        hovered_ = -1;
}

void PopupList::draw(Canvas& canvas) {
    const Theme& theme = get_theme();
    Rect2 box({}, get_size());
    theme.popup.draw(canvas, box);
    Rect2 inner = theme.popup.content_rect(box);
    canvas.push_clip(inner);
    float h = row_height();
    const StyleBox& row = theme.popup_hover;
    for (size_t i = 0; i < items_.size(); ++i) {
        Rect2 r = get_item_rect(int(i));
        if (r.end().y < inner.position.y || r.position.y > inner.end().y) continue;
        bool lit = int(i) == hovered_ && !items_[i].disabled;
        if (lit) row.draw(canvas, r);
        Rect2 content = row.content_rect(r);
        float x = content.position.x;
        if (const auto& icon = items_[i].icon) {
            float side = content.size.y;
            Vec2 s = icon->size();
            // Scaled to the row's content height: a 32x16 icon at 20 high becomes 40 wide. A
            // texture without height is drawn square.
            float w = s.y > 0 ? std::round(s.x * side / s.y) : side;
            canvas.draw_texture(icon, Rect2(x, content.position.y, w, side));
            x += w + float(theme.separation);
        }
        const TextPicture& text = lit ? lit_[i] : normal_[i];
        text.draw(canvas, {x, std::floor(r.position.y + (h - text.size().y) / 2)}, canvas.time());
    }
    canvas.pop_clip();
}

}  // namespace engine
