/*
 * Splits a polygon by ear clipping: it keeps removing a convex corner whose triangle holds no
 * other vertex, then fans out the last ones. Work is done on a ring of indices, so the caller's
 * points are untouched.
 */
#include "engine/render/triangulate.h"

namespace engine {

namespace {

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean outside. A point on an edge counts as inside, so a touching vertex blocks
    // the ear.
    return !(neg && pos);
}

}  // namespace

std::vector<int> triangulate_polygon(const std::vector<Vec2>& points) {
    std::vector<int> out;
    int n = int(points.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) area += points[i].cross(points[(i + 1) % n]);
    // Ear clipping on a counter-clockwise ring of indices.
    std::vector<int> ring(n);
    // The sum is twice the signed area, and only its sign matters. A negative one reverses the
    // ring, so the convexity test below works for either winding.
    for (int i = 0; i < n; ++i) ring[i] = area >= 0 ? i : n - 1 - i;
    int guard = 2 * n * n;
    while (ring.size() > 3 && guard-- > 0) {
        int m = int(ring.size());
        bool clipped = false;
        for (int i = 0; i < m; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            if ((b - a).cross(c - b) <= 0) continue;  // reflex or flat corner
            bool ear = true;
            for (int j : ring)
                if (j != ia && j != ib && j != ic && inside_triangle(points[j], a, b, c)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate: fan out what is left
    }
    // With three indices left this adds the one last triangle.
    for (size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
    return out;
}

}  // namespace engine
