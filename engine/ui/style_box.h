#pragma once
// The flat look of panels, buttons, popups and bars: a filled rectangle with
// optional rounded corners, borders and a drop shadow, plus the margins that keep
// content off its edges. A plain value, copied freely between themes and controls.

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Canvas;

// Left, top, right, bottom.
struct Sides {
    float left = 0, top = 0, right = 0, bottom = 0;
    static constexpr Sides all(float v) { return {v, v, v, v}; }
    Vec2 size() const { return {left + right, top + bottom}; }
    bool operator==(const Sides&) const = default;
};

struct StyleBox {
    Color bg_color = TRANSPARENT;
    Sides border;
    Color border_color = TRANSPARENT;
    float corner_radius = 0;
    Sides content_margin;
    Color shadow_color = TRANSPARENT;
    float shadow_size = 0;
    Vec2 shadow_offset;

    // --- geometry
    // Room the margins take: a control never shrinks below it.
    Vec2 minimum_size() const { return content_margin.size(); }
    Rect2 content_rect(Rect2 box) const;

    // --- drawing, in the item's local coordinates
    void draw(Canvas& canvas, Rect2 box) const;
    bool is_empty() const { return bg_color.a <= 0 && border_color.a <= 0 && shadow_color.a <= 0; }

private:
    // Nothing is drawn inside `covered`: the box covers it opaquely afterwards.
    void draw_shadow(Canvas& canvas, Rect2 box, const std::optional<Rect2>& covered) const;
};

}  // namespace engine
