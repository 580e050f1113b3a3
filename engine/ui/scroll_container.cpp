/*
 * Moves its first sorted child up by offset_ and clips what lies outside. arrange() sizes the
 * child and leaves room for the bar; the wheel in input() and the bar in gui_input() both end in
 * set_v_scroll(), which clamps the offset, moves the child and emits scrolled. The scroll range is
 * the child's minimum height less the container's height.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/ui/input_router.h"
#include "engine/ui/theme.h"

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_clip_contents(true);
    set_mouse_filter(MouseFilter::Stop);
}

Control* ScrollContainer::content() const {
    auto children = get_sorted_children();
    return children.empty() ? nullptr : children.front();
}

float ScrollContainer::get_max_scroll() const {
    Control* c = content();
    return c ? std::max(0.f, c->get_combined_minimum_size().y - get_size().y) : 0;
}

void ScrollContainer::set_v_scroll(float offset) {
    // Rounded to whole pixels first, so a small move may change nothing and emit nothing.
    offset = std::clamp(std::round(offset), 0.f, get_max_scroll());
    if (offset == offset_) return;
    offset_ = offset;
    if (Control* c = content()) c->set_position({0, -offset_});
    scrolled.emit(offset_);
}

Vec2 ScrollContainer::get_minimum_size() const {
    Control* c = content();
    // A height of 0 lets the container be shorter than its content; the width is passed on because
    // scrolling is vertical only.
    return c ? Vec2{c->get_combined_minimum_size().x, 0} : Vec2{};
}

void ScrollContainer::arrange() {
    Control* c = content();
    if (!c) return;
    float height = std::max(get_size().y, c->get_combined_minimum_size().y);
    float width = get_size().x - (height > get_size().y ? BAR_WIDTH : 0);
    c->set_size({width, height});
    // Content that shrank or a taller container lowers the limit; the offset follows without
    // emitting scrolled.
    offset_ = std::clamp(offset_, 0.f, get_max_scroll());
    c->set_position({0, -offset_});
}

Rect2 ScrollContainer::bar_rect() const { return {get_size().x - BAR_WIDTH, 0, BAR_WIDTH, get_size().y}; }

Rect2 ScrollContainer::grabber_rect() const {
    Control* c = content();
    float total = c ? c->get_size().y : 0;
    if (total <= 0) return {};
    Rect2 bar = bar_rect();
    // For a view of 200 over content of 1000 the length is 200 * 200 / 1000 = 40. At offset 400 of
    // 800, y is (200 - 40) * 400 / 800 = 80.
    float length = std::max(24.f, bar.size.y * get_size().y / total);
    float max = get_max_scroll();
    float y = max > 0 ? (bar.size.y - length) * offset_ / max : 0;
    return {bar.position.x, y, BAR_WIDTH, length};
}

void ScrollContainer::draw(Canvas& canvas) {
    if (!is_scrollable()) return;
    const Theme& theme = get_theme();
    theme.scroll_track.draw(canvas, bar_rect());
    theme.scroll_grabber.draw(canvas, grabber_rect());
}

bool ScrollContainer::owns_pointer(Vec2 point) const {
    // Only when nothing drawn over the container (a popup) is under the pointer.
    auto hits = InputRouter::of(*get_tree()).controls_at(point);
    return !hits.empty() && (hits.front() == this || is_ancestor_of(hits.front()));
}

void ScrollContainer::input(InputEvent& event) {
    // The wheel reaches the container wherever its children are; the innermost scroll takes it.
    if (!event.is_wheel() || !event.pressed || !is_scrollable() || !is_visible_in_tree()) return;
    if (!owns_pointer(event.position)) return;
    set_v_scroll(offset_ + (event.button == MouseButton::WheelDown ? WHEEL_STEP : -WHEEL_STEP));
    event.handled = true;
}

void ScrollContainer::gui_input(InputEvent& event) {
    if (event.type == InputEvent::Type::MouseButton && event.button == MouseButton::Left) {
        if (event.pressed && is_scrollable() && bar_rect().has_point(event.local_position)) {
            Rect2 grab = grabber_rect();
            // A press on the track jumps the grabber there; then it follows the pointer.
            if (!grab.has_point(event.local_position)) {
                float span = bar_rect().size.y - grab.size.y;
                // Centres the grabber on the press: in the same example a press at 100 gives (100
                // - 20) / 160 * 800 = 400. Presses near the ends are clamped.
                if (span > 0) set_v_scroll((event.local_position.y - grab.size.y / 2) / span * get_max_scroll());
            }
            dragging_bar_ = true;
            // Recorded after a jump, so the drag starts from the new offset. Moves are measured
            // from here, so rounding doesn't add up.
            drag_from_y_ = event.local_position.y;
            drag_from_offset_ = offset_;
        } else if (!event.pressed) {
            dragging_bar_ = false;
        }
        return;
    }
    if (event.type == InputEvent::Type::MouseMotion && dragging_bar_) {
        float span = bar_rect().size.y - grabber_rect().size.y;
        if (span > 0)
            set_v_scroll(drag_from_offset_ + (event.local_position.y - drag_from_y_) / span * get_max_scroll());
    }
}

}  // namespace engine
