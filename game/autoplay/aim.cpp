/*
 * Finds a canvas point where a click lands on one given area or control. Both searches lay a grid
 * of samples over the target's box, try them from the centre outwards and return the first that
 * passes. The router's list of controls at a point decides whether something on top would take the
 * click, so an answer holds only for the layout at the time of the call.
 */
#include "game/autoplay/aim.h"

#include <algorithm>

#include "engine/physics/area2d.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"

namespace xenopsy {

namespace {

// Samples across a box, nearest its centre first; a finer grid finds thin slivers
// left between neighbours.
constexpr int GRID = 11;

// Takes the middle of each grid cell, so no sample lies on the box's edge. A box 110 wide is tried
// at 5, 15, and so on to 105; the sixth of these, 55, is the exact centre.
std::vector<engine::Vec2> samples(engine::Rect2 box) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < GRID; ++i)
        for (int j = 0; j < GRID; ++j)
            points.push_back(box.position + engine::Vec2{box.size.x * (float(i) + 0.5f) / GRID,
                                                         box.size.y * (float(j) + 0.5f) / GRID});
    const engine::Vec2 centre = box.center();
    // Many samples lie equally far from the centre; a stable sort keeps those in grid order, so
    // the same layout gives the same point.
    std::stable_sort(points.begin(), points.end(), [centre](engine::Vec2 a, engine::Vec2 b) {
        return a.distance_to(centre) < b.distance_to(centre);
    });
    return points;
}

// The canvas box around a shape as placed.
engine::Rect2 placed_box(const engine::PlacedShape& placed) {
    const engine::Rect2 local = placed.shape->bounds();
    const engine::Vec2 corners[] = {
        local.position, {local.end().x, local.position.y}, local.end(), {local.position.x, local.end().y}};
    // Under a rotation any corner may become the lowest or highest, so all four are transformed
    // before the box is taken.
    engine::Vec2 low = placed.transform.xform(corners[0]), high = low;
    for (engine::Vec2 corner : corners) {
        const engine::Vec2 at = placed.transform.xform(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low, high - low};
}

bool is_within(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->get_parent())
        if (node == ancestor) return true;
    return false;
}

}  // namespace

bool Aim::reaches_area(engine::Vec2 point) const {
    for (const engine::Control* control : router_.controls_at(point))
        if (control->get_mouse_filter() == engine::MouseFilter::Stop) return false;
    return true;
}

// Walks the controls in the router's order: meeting the target or a descendant of it first is a
// hit, meeting a stopping control first is a miss. Controls that do not stop the pointer are
// passed over.
bool Aim::reaches_control(engine::Vec2 point, const engine::Control& control) const {
    for (const engine::Control* above : router_.controls_at(point)) {
        if (is_within(above, &control)) return true;
        if (above->get_mouse_filter() == engine::MouseFilter::Stop) return false;
    }
    return false;
}

std::optional<engine::Vec2> Aim::at_area(const engine::Area2D& area,
                                         const std::vector<const engine::Area2D*>& others) const {
    const auto shapes = area.get_placed_shapes();
    if (shapes.empty() || !area.is_visible_in_tree()) return std::nullopt;
    for (engine::Vec2 point : samples(placed_box(shapes.front()))) {
        // The box can be larger than the shape, as with a circle or a turned rectangle, so its
        // corners may miss the area.
        if (!area.has_point(point)) continue;
        const bool shared = std::any_of(others.begin(), others.end(), [&](const engine::Area2D* other) {
            return other && other != &area && other->has_point(point);
        });
        if (!shared && reaches_area(point)) return point;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> Aim::at_control(const engine::Control& control) const {
    if (!control.is_visible_in_tree()) return std::nullopt;
    for (engine::Vec2 point : samples(control.get_global_rect()))
        if (reaches_control(point, control)) return point;
    return std::nullopt;
}

}  // namespace xenopsy
