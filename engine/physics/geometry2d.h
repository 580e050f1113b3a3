#pragma once
// The plane geometry behind collision shapes: cutting polygons into convex pieces
// and exact overlap tests between convex pieces and circles. Touching is not
// overlapping: two shapes overlap only when they share some area.

#include <vector>

#include "engine/core/math.h"

namespace engine::geometry {

using Polygon = std::vector<Vec2>;

// --- polygons
// Twice the signed area; positive when the points turn counter-clockwise (y down: clockwise on screen).
float signed_area2(const Polygon& points);
bool is_convex(const Polygon& points);
// Convex pieces covering a simple polygon: the polygon itself when convex, triangles otherwise.
// Returns no pieces for fewer than three distinct points or no area.
std::vector<Polygon> convex_decomposition(const Polygon& points);
Polygon transformed(const Polygon& points, const Transform2D& t);
Rect2 bounds_of(const Polygon& points);
Rect2 transformed_bounds(const Rect2& r, const Transform2D& t);

// --- tests
bool convex_contains(const Polygon& piece, Vec2 point);
bool convex_overlap(const Polygon& a, const Polygon& b);
bool circle_convex_overlap(Vec2 center, float radius, const Polygon& piece);

}  // namespace engine::geometry
