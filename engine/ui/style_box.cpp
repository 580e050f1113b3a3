#include "engine/ui/style_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr float PI_F = 3.14159265f;

// Outline of a rectangle with round corners, clockwise from the top-left arc.
std::vector<Vec2> rounded(Rect2 r, float radius) {
    radius = std::clamp(radius, 0.f, std::min(r.size.x, r.size.y) / 2);
    if (radius < 0.5f) return {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
    int steps = std::clamp(int(radius / 2), 3, 12);
    Vec2 centres[4] = {{r.position.x + radius, r.position.y + radius},
                       {r.end().x - radius, r.position.y + radius},
                       {r.end().x - radius, r.end().y - radius},
                       {r.position.x + radius, r.end().y - radius}};
    std::vector<Vec2> points;
    points.reserve(size_t(4 * (steps + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        float start = PI_F + corner * PI_F / 2;
        for (int i = 0; i <= steps; ++i) {
            float a = start + (PI_F / 2) * float(i) / float(steps);
            points.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return points;
}

void fill(Canvas& canvas, Rect2 r, float radius, Color color) {
    if (r.size.x <= 0 || r.size.y <= 0 || color.a <= 0) return;
    if (radius < 0.5f)
        canvas.draw_rect(r, color);
    else
        canvas.draw_polygon(rounded(r, radius), color);
}

Rect2 shrink(Rect2 r, const Sides& s) {
    return {{r.position.x + s.left, r.position.y + s.top}, {r.size.x - s.left - s.right, r.size.y - s.top - s.bottom}};
}
}  // namespace

Rect2 StyleBox::content_rect(Rect2 box) const {
    Rect2 r = shrink(box, content_margin);
    r.size = {std::max(0.f, r.size.x), std::max(0.f, r.size.y)};
    return r;
}

void StyleBox::draw(Canvas& canvas, Rect2 box) const {
    if (shadow_color.a > 0 && shadow_size > 0) {
        // A soft edge in a few translucent rings.
        int rings = std::clamp(int(shadow_size / 2), 1, 4);
        for (int i = rings; i >= 1; --i) {
            float grow = shadow_size * float(i) / float(rings);
            Rect2 r = box.grow(grow);
            r.position += shadow_offset;
            fill(canvas, r, corner_radius + grow, shadow_color.with_alpha(shadow_color.a / float(rings + 1)));
        }
    }
    bool bordered = border_color.a > 0 && border.size().x + border.size().y > 0;
    Rect2 inner = shrink(box, border);
    float inner_radius = std::max(0.f, corner_radius - std::max({border.left, border.top, border.right, border.bottom}));
    if (!bordered) {
        fill(canvas, box, corner_radius, bg_color);
        return;
    }
    if (bg_color.a >= 1) {
        // Opaque: the border is what the inside leaves of the outer shape.
        fill(canvas, box, corner_radius, border_color);
        fill(canvas, inner, inner_radius, bg_color);
        return;
    }
    fill(canvas, inner, inner_radius, bg_color);
    float width = std::max({border.left, border.top, border.right, border.bottom});
    Rect2 middle = box.grow(-width / 2);
    canvas.draw_polyline(rounded(middle, std::max(0.f, corner_radius - width / 2)), border_color, width, true);
}

}  // namespace engine
