#pragma once
// A collision outline in local coordinates: a rectangle, a circle or a polygon.
// Polygons are cut into convex pieces once, when made, so every overlap test only
// ever meets convex pieces and circles. Shapes are plain values; an area places them
// on the canvas with a transform (which may rotate, scale and skew them).

#include <vector>

#include "engine/physics/geometry2d.h"

namespace engine {

class Shape2D {
public:
    enum class Kind { Rectangle, Circle, Polygon };

    // An empty polygon: hits nothing.
    Shape2D() : kind_(Kind::Polygon) {}

    // --- making shapes
    // Centred on the origin.
    static Shape2D rectangle(Vec2 size);
    static Shape2D rectangle(Rect2 rect);
    static Shape2D circle(float radius, Vec2 center = {});
    // Any simple polygon, convex or not, in either winding.
    static Shape2D polygon(std::vector<Vec2> points);

    // --- reading
    Kind kind() const { return kind_; }
    float radius() const { return radius_; }
    Vec2 circle_center() const { return center_; }
    // The outline as given (a rectangle's four corners); empty for a circle.
    const std::vector<Vec2>& points() const { return points_; }
    // Convex pieces covering a rectangle or polygon; empty for a circle.
    const std::vector<geometry::Polygon>& convex_pieces() const { return pieces_; }
    Rect2 bounds() const { return bounds_; }
    Vec2 center() const { return bounds_.center(); }

    // --- tests in local coordinates
    bool contains(Vec2 local) const;

private:
    Kind kind_;
    std::vector<Vec2> points_;
    std::vector<geometry::Polygon> pieces_;
    float radius_ = 0;
    Vec2 center_;
    Rect2 bounds_;
};

// Whether two placed shapes share some area.
bool shapes_overlap(const Shape2D& a, const Transform2D& ta, const Shape2D& b, const Transform2D& tb);
// Whether a canvas point lies in a placed shape.
bool shape_contains(const Shape2D& shape, const Transform2D& t, Vec2 point);

}  // namespace engine
