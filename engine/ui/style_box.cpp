#include "engine/ui/style_box.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr float PI_F = 3.14159265f;

float clamp_radius(Rect2 r, float radius) { return std::clamp(radius, 0.f, std::min(r.size.x, r.size.y) / 2); }

int arc_steps(float radius) { return std::clamp(int(radius / 2), 3, 12); }

// The quarter arc of corner `corner` (clockwise from the top left), from its start.
std::vector<Vec2> arc(Vec2 centre, float radius, int corner) {
    int steps = arc_steps(radius);
    std::vector<Vec2> points;
    points.reserve(size_t(steps + 1));
    float start = PI_F + float(corner) * PI_F / 2;
    for (int i = 0; i <= steps; ++i) {
        float a = start + (PI_F / 2) * float(i) / float(steps);
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

std::vector<Vec2> corner_centres(Rect2 r, float radius) {
    return {{r.position.x + radius, r.position.y + radius},
            {r.end().x - radius, r.position.y + radius},
            {r.end().x - radius, r.end().y - radius},
            {r.position.x + radius, r.end().y - radius}};
}

// Outline of a rectangle with round corners, clockwise from the top-left arc.
std::vector<Vec2> rounded(Rect2 r, float radius) {
    radius = clamp_radius(r, radius);
    if (radius < 0.5f) return {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
    std::vector<Vec2> points;
    std::vector<Vec2> centres = corner_centres(r, radius);
    for (int corner = 0; corner < 4; ++corner) {
        std::vector<Vec2> part = arc(centres[corner], radius, corner);
        points.insert(points.end(), part.begin(), part.end());
    }
    return points;
}

bool contains(Rect2 outer, Rect2 r) {
    return r.position.x >= outer.position.x && r.position.y >= outer.position.y && r.end().x <= outer.end().x &&
           r.end().y <= outer.end().y;
}

// What is left of `r` outside `hole`, as up to four rectangles.
void add_around(std::vector<Rect2>& out, Rect2 r, const std::optional<Rect2>& hole) {
    if (r.size.x <= 0 || r.size.y <= 0) return;
    if (!hole || !r.intersects(*hole)) {
        out.push_back(r);
        return;
    }
    float x0 = r.position.x, y0 = r.position.y, x1 = r.end().x, y1 = r.end().y;
    float hx0 = std::max(x0, hole->position.x), hy0 = std::max(y0, hole->position.y);
    float hx1 = std::min(x1, hole->end().x), hy1 = std::min(y1, hole->end().y);
    const Rect2 pieces[] = {{x0, y0, x1 - x0, hy0 - y0},
                            {x0, hy1, x1 - x0, y1 - hy1},
                            {x0, hy0, hx0 - x0, hy1 - hy0},
                            {hx1, hy0, x1 - hx1, hy1 - hy0}};
    for (const Rect2& piece : pieces)
        if (piece.size.x > 0 && piece.size.y > 0) out.push_back(piece);
}

// The quarter ring of corner `corner` (clockwise from the top left) between radii
// `inner` and `outer` round `centre`, as one span a pixel row, each row's ends where
// the circles cross its middle. Whole-pixel ends keep neighbouring rings seamless.
void add_corner(std::vector<Rect2>& out, Vec2 centre, float inner, float outer, int corner) {
    bool top = corner < 2, left = corner == 0 || corner == 3;
    int first = int(std::floor(top ? centre.y - outer : centre.y));
    int last = int(std::ceil(top ? centre.y : centre.y + outer));
    for (int y = first; y < last; ++y) {
        float dy = std::fabs(float(y) + 0.5f - centre.y);
        if ((top ? float(y) + 0.5f > centre.y : float(y) + 0.5f < centre.y) || dy >= outer) continue;
        float far = std::sqrt(outer * outer - dy * dy);
        float near = dy < inner ? std::sqrt(inner * inner - dy * dy) : 0;
        float a = std::round(left ? centre.x - far : centre.x + near);
        float b = std::round(left ? centre.x - near : centre.x + far);
        if (b > a) out.push_back({a, float(y), b - a, 1});
    }
}

// A rounded rectangle as rectangles, which the software renderer fills cheaply (a
// polygon is rasterised over all its area): the middle and the edges, and a span a
// row in each corner. Nothing is drawn inside `hole`, which the caller covers with
// something opaque afterwards.
void fill(Canvas& canvas, Rect2 r, float radius, Color color, const std::optional<Rect2>& hole = {}) {
    if (r.size.x <= 0 || r.size.y <= 0 || color.a <= 0) return;
    radius = clamp_radius(r, radius);
    std::vector<Rect2> rects;
    if (radius < 0.5f) {
        add_around(rects, r, hole);
        canvas.draw_rects(rects, color);
        return;
    }
    float x0 = r.position.x, y0 = r.position.y, x1 = r.end().x, y1 = r.end().y;
    add_around(rects, {x0, y0 + radius, x1 - x0, y1 - y0 - 2 * radius}, hole);
    add_around(rects, {x0 + radius, y0, x1 - x0 - 2 * radius, radius}, hole);
    add_around(rects, {x0 + radius, y1 - radius, x1 - x0 - 2 * radius, radius}, hole);
    std::vector<Vec2> centres = corner_centres(r, radius);
    for (int corner = 0; corner < 4; ++corner) {
        Vec2 at{corner == 1 || corner == 2 ? x1 - radius : x0, corner >= 2 ? y1 - radius : y0};
        if (!hole || !contains(*hole, {at, {radius, radius}})) add_corner(rects, centres[corner], 0, radius, corner);
    }
    canvas.draw_rects(rects, color);
}

Rect2 shrink(Rect2 r, const Sides& s) {
    return {{r.position.x + s.left, r.position.y + s.top}, {r.size.x - s.left - s.right, r.size.y - s.top - s.bottom}};
}

// The largest band of a rounded rectangle without its corners: wholly covered by it.
Rect2 solid_core(Rect2 r, float radius) {
    radius = clamp_radius(r, radius);
    Rect2 wide{r.position.x, r.position.y + radius, r.size.x, r.size.y - 2 * radius};
    Rect2 tall{r.position.x + radius, r.position.y, r.size.x - 2 * radius, r.size.y};
    return wide.size.x * wide.size.y >= tall.size.x * tall.size.y ? wide : tall;
}
}  // namespace

void StyleBox::draw_shadow(Canvas& canvas, Rect2 box, const std::optional<Rect2>& covered) const {
    // A soft edge: nested translucent rings, each a shadow-coloured copy of the box
    // grown a step more. They share their corner centres, so each band between two
    // rings is drawn once in the colour the rings stacked there would give.
    int rings = std::clamp(int(shadow_size / 2), 1, 4);
    float ring_alpha = shadow_color.a / float(rings + 1);
    auto stacked = [&](int n) { return shadow_color.with_alpha(1 - std::pow(1 - ring_alpha, float(n))); };
    auto grow = [&](int i) { return shadow_size * float(i) / float(rings); };
    Rect2 base = box;
    base.position += shadow_offset;
    float radius = clamp_radius(base, corner_radius);
    fill(canvas, base.grow(grow(1)), radius + grow(1), stacked(rings), covered);
    std::vector<Vec2> centres = corner_centres(base, radius);
    for (int i = 2; i <= rings; ++i) {
        float in = grow(i - 1), out = grow(i);
        float x0 = centres[0].x, x1 = centres[1].x, y0 = centres[0].y, y1 = centres[2].y;
        float top = base.position.y, bottom = base.end().y, left = base.position.x, right = base.end().x;
        std::vector<Rect2> band;
        add_around(band, {x0, top - out, x1 - x0, out - in}, covered);
        add_around(band, {x0, bottom + in, x1 - x0, out - in}, covered);
        add_around(band, {left - out, y0, out - in, y1 - y0}, covered);
        add_around(band, {right + in, y0, out - in, y1 - y0}, covered);
        for (int corner = 0; corner < 4; ++corner) add_corner(band, centres[corner], radius + in, radius + out, corner);
        canvas.draw_rects(band, stacked(rings - i + 1));
    }
}

Rect2 StyleBox::content_rect(Rect2 box) const {
    Rect2 r = shrink(box, content_margin);
    r.size = {std::max(0.f, r.size.x), std::max(0.f, r.size.y)};
    return r;
}

void StyleBox::draw(Canvas& canvas, Rect2 box) const {
    bool bordered = border_color.a > 0 && border.size().x + border.size().y > 0;
    Rect2 inner = shrink(box, border);
    float inner_radius =
        std::max(0.f, corner_radius - std::max({border.left, border.top, border.right, border.bottom}));
    float shown = canvas.modulate().a;
    bool opaque_inside = bg_color.a * shown >= 1;
    // What the panel itself covers opaquely: nothing under it needs drawing.
    std::optional<Rect2> covered;
    if (opaque_inside)
        covered =
            bordered && border_color.a * shown < 1 ? solid_core(inner, inner_radius) : solid_core(box, corner_radius);
    if (shadow_color.a > 0 && shadow_size > 0) draw_shadow(canvas, box, covered);
    if (!bordered) {
        fill(canvas, box, corner_radius, bg_color);
        return;
    }
    if (opaque_inside) {
        // The border is what the inside leaves of the outer shape.
        fill(canvas, box, corner_radius, border_color, solid_core(inner, inner_radius));
        fill(canvas, inner, inner_radius, bg_color);
        return;
    }
    fill(canvas, inner, inner_radius, bg_color);
    float width = std::max({border.left, border.top, border.right, border.bottom});
    Rect2 middle = box.grow(-width / 2);
    canvas.draw_polyline(rounded(middle, std::max(0.f, corner_radius - width / 2)), border_color, width, true);
}

}  // namespace engine
