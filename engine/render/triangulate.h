#pragma once
// Splits a simple polygon (convex or not, either winding) into triangles.

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Index triples into `points`; empty for fewer than three points.
std::vector<int> triangulate_polygon(const std::vector<Vec2>& points);

}  // namespace engine
