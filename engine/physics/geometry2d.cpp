/*
 * Polygon tools behind the shape tests: splitting outlines into convex pieces, transforming and
 * bounding them, and testing pieces against points, circles and each other. convex_decomposition
 * first cleans an outline, then keeps it whole if convex or clips it into triangles. The overlap
 * tests assume convex pieces but accept either winding, since a transform may flip them. Shapes
 * that merely touch don't overlap, while a point on an edge is contained.
 */
#include "engine/physics/geometry2d.h"

#include <limits>

namespace engine::geometry {

namespace {
constexpr float EPS = 1e-6f;

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn, zero when
// the points lie on a line. (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a - o).cross(b - o); }

// Drops repeated and collinear points and orders the rest counter-clockwise.
Polygon cleaned(const Polygon& in) {
    Polygon p;
    for (Vec2 v : in)
        if (p.empty() || (v - p.back()).length() > EPS) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).length() <= EPS) p.pop_back();
    // The index stays put after an erase, because the next point has slid into that slot.
    for (size_t i = 0; p.size() >= 3 && i < p.size();) {
        Vec2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
        if (std::abs(cross(prev, p[i], next)) <= EPS)
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (p.size() < 3) return {};
    // triangulate reads a positive turn as a convex corner, so the winding has to be settled here.
    if (signed_area2(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

bool point_in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the border count as inside, so a vertex touching a candidate ear blocks it.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping on a counter-clockwise polygon.
std::vector<Polygon> triangulate(Polygon p) {
    std::vector<Polygon> out;
    // Each pass cuts off one corner, so a pentagon gives two ears and the remaining triangle,
    // three pieces in all.
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            size_t ip = (i + p.size() - 1) % p.size(), in = (i + 1) % p.size();
            Vec2 a = p[ip], b = p[i], c = p[in];
            if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k)
                if (k != ip && k != i && k != in && point_in_triangle(p[k], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return out;  // self-intersecting: keep the ears found
    }
    out.push_back(std::move(p));
    return out;
}

// Projection of a convex piece on an axis.
void project(const Polygon& piece, Vec2 axis, float& lo, float& hi) {
    // Starting from the opposite extremes lets the first vertex set both ends.
    lo = std::numeric_limits<float>::max();
    hi = std::numeric_limits<float>::lowest();
    for (Vec2 v : piece) {
        float d = v.dot(axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// True when some edge normal of `edges` separates the two pieces.
bool has_separating_axis(const Polygon& edges, const Polygon& a, const Polygon& b) {
    for (size_t i = 0; i < edges.size(); ++i) {
        Vec2 e = edges[(i + 1) % edges.size()] - edges[i];
        // The axis needn't be of unit length: both pieces are projected on the same one, so the
        // comparison is unaffected.
        Vec2 axis{-e.y, e.x};
        float alo, ahi, blo, bhi;
        project(a, axis, alo, ahi);
        project(b, axis, blo, bhi);
        // Equality counts as separated, which is why pieces sharing only an edge don't overlap.
        if (ahi <= blo || bhi <= alo) return true;
    }
    return false;
}

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.dot(ab);
    // Clamping keeps the nearest point on the segment. For a (0,0), b (10,0) and p (13,4), t is
    // 1.3 cut to 1, and the distance is 5. A segment of zero length is treated as the point a.
    float t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.f, 1.f) : 0.f;
    return p.distance_to(a + ab * t);
}
}  // namespace

// Positive for counter-clockwise points; a unit square gives 2, twice its area. The modulo closes
// the outline from the last point to the first.
float signed_area2(const Polygon& points) {
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) sum += points[i].cross(points[(i + 1) % points.size()]);
    return sum;
}

bool is_convex(const Polygon& points) {
    bool positive = false, negative = false;
    for (size_t i = 0; i < points.size(); ++i) {
        // Turns within EPS of straight count for neither side, so rounding on a nearly straight
        // edge doesn't make the outline concave.
        float c = cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        positive |= c > EPS;
        negative |= c < -EPS;
    }
    return !(positive && negative);
}

std::vector<Polygon> convex_decomposition(const Polygon& points) {
    Polygon p = cleaned(points);
    // Outlines with fewer than three distinct, non-collinear points yield no pieces.
    if (p.empty()) return {};
    if (is_convex(p)) return {p};
    return triangulate(std::move(p));
}

Polygon transformed(const Polygon& points, const Transform2D& t) {
    Polygon out;
    out.reserve(points.size());
    for (Vec2 v : points) out.push_back(t.xform(v));
    return out;
}

Rect2 bounds_of(const Polygon& points) {
    if (points.empty()) return {};
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 v : points) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo, hi - lo};
}

Rect2 transformed_bounds(const Rect2& r, const Transform2D& t) {
    // All four corners are needed because a rotation can make any of them the extreme. The box may
    // be looser than the shape: a unit square turned by 45 degrees gets one about 1.41 wide.
    return bounds_of(transformed({r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}}, t));
}

bool convex_contains(const Polygon& piece, Vec2 point) {
    // Pieces may be clockwise after a flipping transform: the point must be on one side of every edge.
    bool positive = false, negative = false;
    for (size_t i = 0; i < piece.size(); ++i) {
        float c = cross(piece[i], piece[(i + 1) % piece.size()], point);
        positive |= c > 0;
        negative |= c < 0;
    }
    return !(positive && negative);
}

bool convex_overlap(const Polygon& a, const Polygon& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    // Edges of both pieces must be tried, as the separating direction may belong to only one of
    // them.
    return !has_separating_axis(a, a, b) && !has_separating_axis(b, a, b);
}

bool circle_convex_overlap(Vec2 center, float radius, const Polygon& piece) {
    if (piece.size() < 3 || radius <= 0) return false;
    // Catches a circle lying well inside the piece, where no edge is within the radius.
    if (convex_contains(piece, center)) return true;
    for (size_t i = 0; i < piece.size(); ++i)
        if (distance_to_segment(center, piece[i], piece[(i + 1) % piece.size()]) < radius) return true;
    return false;
}

}  // namespace engine::geometry
