/*
 * Builds rectangles, circles and polygons in local coordinates, then answers whether a placed
 * shape holds a point or shares area with another. Rectangles and polygons are cut into convex
 * pieces when made, and the tests read those pieces and not the outline. shapes_overlap picks the
 * route by kind: two pieced shapes meet in canvas space, while a pair with a circle is carried
 * into a circle's own space, where it is exactly round.
 */
#include "engine/physics/shape2d.h"

#include <cstdio>

namespace engine {

namespace {
// Sides of the polygon standing in for a circle that a transform has squashed into an ellipse.
constexpr int ELLIPSE_SIDES = 32;

geometry::Polygon circle_outline(const Shape2D& c) {
    geometry::Polygon out;
    for (int i = 0; i < ELLIPSE_SIDES; ++i) {
        // Step 8 of 32 gives a quarter turn, and the last step, 31, stops short of a full one, so
        // the first corner is not repeated.
        float a = float(2 * PI * i / ELLIPSE_SIDES);
        out.push_back(c.circle_center() + Vec2{std::cos(a), std::sin(a)} * c.radius());
    }
    return out;
}

// A transform that keeps circles round: equal, perpendicular basis vectors.
bool is_similarity(const Transform2D& t) {
    // Both tolerances grow with the basis lengths, so small and large scales are judged alike:
    // lengths 2 and 2.0001 pass, 2 and 2.1 do not.
    float lx = t.x.length(), ly = t.y.length();
    return std::abs(lx - ly) <= 1e-4f * std::max(lx, ly) && std::abs(t.x.dot(t.y)) <= 1e-4f * lx * ly;
}

// Circle `c` (placed by `tc`) against the convex pieces of `poly` (placed by `tp`),
// judged in the circle's own space where it is exactly round.
bool circle_polygon_overlap(const Shape2D& c, const Transform2D& tc, const std::vector<geometry::Polygon>& pieces,
                            const Transform2D& tp) {
    // A transform that flattens the plane has no inverse, and a circle squashed to a line has no
    // area to share.
    if (tc.determinant() == 0) return false;
    // Applied right to left: a piece goes from its local space to the canvas, then back through
    // the circle's inverse.
    Transform2D to_circle = tc.affine_inverse() * tp;
    for (auto& piece : pieces)
        if (geometry::circle_convex_overlap(c.circle_center(), c.radius(), geometry::transformed(piece, to_circle)))
            return true;
    return false;
}

bool pieces_overlap(const Shape2D& a, const Transform2D& ta, const Shape2D& b, const Transform2D& tb) {
    // Placed once up front, because the inner loop below goes over them again for each piece of
    // `a`.
    std::vector<geometry::Polygon> placed_b;
    for (auto& piece : b.convex_pieces()) placed_b.push_back(geometry::transformed(piece, tb));
    for (auto& piece : a.convex_pieces()) {
        geometry::Polygon placed_a = geometry::transformed(piece, ta);
        for (auto& other : placed_b)
            if (geometry::convex_overlap(placed_a, other)) return true;
    }
    return false;
}
}  // namespace

Shape2D Shape2D::rectangle(Vec2 size) { return rectangle(Rect2(size * -0.5f, size)); }

Shape2D Shape2D::rectangle(Rect2 rect) {
    Shape2D s;
    s.kind_ = Kind::Rectangle;
    Vec2 a = rect.position, b = rect.end();
    s.points_ = {a, {b.x, a.y}, b, {a.x, b.y}};
    s.pieces_ = geometry::convex_decomposition(s.points_);
    s.bounds_ = rect;
    return s;
}

Shape2D Shape2D::circle(float radius, Vec2 center) {
    Shape2D s;
    s.kind_ = Kind::Circle;
    // A negative radius becomes 0, which keeps the bounds from having a negative size.
    s.radius_ = std::max(radius, 0.f);
    s.center_ = center;
    s.bounds_ = Rect2(center - Vec2{s.radius_, s.radius_}, Vec2{2 * s.radius_, 2 * s.radius_});
    return s;
}

Shape2D Shape2D::polygon(std::vector<Vec2> points) {
    Shape2D s;
    s.kind_ = Kind::Polygon;
    s.pieces_ = geometry::convex_decomposition(points);
    if (s.pieces_.empty() && !points.empty())
        std::fprintf(stderr, "POLYGON SHAPE WITH %zu POINTS HAS NO AREA: IT WILL HIT NOTHING\n", points.size());
    s.bounds_ = geometry::bounds_of(points);
    // Moved last: the decomposition, the warning and the bounds above all read `points`.
    s.points_ = std::move(points);
    return s;
}

bool Shape2D::contains(Vec2 local) const {
    // The rim counts as inside here, unlike the strict comparison between two circles in
    // shapes_overlap.
    if (kind_ == Kind::Circle) return local.distance_to(center_) <= radius_;
    for (auto& piece : pieces_)
        if (geometry::convex_contains(piece, local)) return true;
    return false;
}

bool shape_contains(const Shape2D& shape, const Transform2D& t, Vec2 point) {
    if (t.determinant() == 0) return false;
    return shape.contains(t.affine_inverse().xform(point));
}

bool shapes_overlap(const Shape2D& a, const Transform2D& ta, const Shape2D& b, const Transform2D& tb) {
    using Kind = Shape2D::Kind;
    if (a.kind() != Kind::Circle && b.kind() != Kind::Circle) return pieces_overlap(a, ta, b, tb);
    // Swapping puts the circle first; the second call then passes this line, so it recurses only
    // once.
    if (a.kind() != Kind::Circle) return shapes_overlap(b, tb, a, ta);
    if (b.kind() != Kind::Circle) return circle_polygon_overlap(a, ta, b.convex_pieces(), tb);

    // Two circles: exact while `b` stays round in `a`'s space, else `b` becomes a fine polygon.
    if (ta.determinant() == 0 || tb.determinant() == 0) return false;
    Transform2D b_in_a = ta.affine_inverse() * tb;
    if (is_similarity(b_in_a)) {
        float r = b.radius() * b_in_a.x.length();
        // With `a` of radius 3 unmoved and `b` of radius 2 scaled by 2, r is 4: centres 6 apart
        // overlap, centres 7 apart only touch.
        return a.circle_center().distance_to(b_in_a.xform(b.circle_center())) < a.radius() + r;
    }
    return circle_polygon_overlap(a, ta, {circle_outline(b)}, tb);
}

}  // namespace engine
