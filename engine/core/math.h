/*
 * Provides the plain value types for 2D geometry and colour, along with interpolation between
 * values. Vec2 is the base: rectangles hold a position and a size, transforms hold two basis
 * columns and an origin, and their arithmetic goes through its operators. Nothing here keeps
 * shared state or allocates, and equality compares floats exactly, so values that went through
 * arithmetic may differ by rounding. Degenerate input gives a defined result in places, such as a
 * zero vector or an identity transform, instead of an error.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles and
// 2D affine transforms. Kept header-only so they inline everywhere.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

constexpr double PI = 3.14159265358979323846;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Signed area: (1,0) cross (0,1) is 1, and swapping the two gives -1. Parallel vectors give 0.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    float distance_to(Vec2 o) const { return (o - *this).length(); }
    Vec2 normalized() const {
        float l = length();
        // A zero vector stays zero; dividing by its length would give NaN.
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
    // A positive quarter turn takes (1,0) to about (0,1), which looks clockwise where y points
    // down.
    Vec2 rotated(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// Colour with float channels in 0..1 (modulate may exceed 1 to brighten).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // Parses "rrggbb", "rrggbbaa", "#rrggbb" or "#rrggbbaa"; nullopt otherwise.
    static std::optional<Color> from_hex(std::string_view hex);
    // The same, falling back to `fallback` on bad text.
    static Color hex(std::string_view text, Color fallback);
    static Color hex(std::string_view text);

    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    // Nothing is clamped here, so a factor above 1 still brightens; the limit comes only when a
    // channel is turned into a byte.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel as a byte, clamped.
    static constexpr uint8_t to_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
    // Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and a brightened 1.5 is clamped
    // to 255.
    constexpr uint8_t r8() const { return to_byte(r); }
    constexpr uint8_t g8() const { return to_byte(g); }
    constexpr uint8_t b8() const { return to_byte(b); }
    constexpr uint8_t a8() const { return to_byte(a); }
    constexpr bool is_white_opaque() const { return r == 1 && g == 1 && b == 1 && a == 1; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    // The right and bottom edges are excluded, so two rectangles sharing an edge never both hold a
    // point on it, and one of zero size holds none.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    // The comparisons are strict, so rectangles that merely touch do not intersect. A zero-sized
    // one strictly inside the other still does.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // Each side moves by the amount: 10 wide grown by 2 is 14 wide. A negative amount shrinks, and
    // the size is not stopped at zero.
    constexpr Rect2 grow(float by) const { return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}}; }
    // Smallest rectangle holding both.
    Rect2 merge(const Rect2& o) const {
        // An empty rectangle still counts by its position, so merging into a default Rect2 pulls
        // (0,0) into the result.
        Vec2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        Vec2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

// Affine 2D transform: columns x and y are the basis, origin the translation.
// A point p maps to x * p.x + y * p.y + origin.
struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 o) : x(x_), y(y_), origin(o) {}

    // Scale, then skew, then rotate, then translate: the order a Node2D applies them.
    static Transform2D make(Vec2 position, float rotation, Vec2 scale, float skew = 0) {
        Transform2D t;
        t.x = Vec2{std::cos(rotation), std::sin(rotation)} * scale.x;
        // Skew turns the y column alone; at zero skew the two columns are perpendicular.
        t.y = Vec2{-std::sin(rotation + skew), std::cos(rotation + skew)} * scale.y;
        t.origin = position;
        return t;
    }
    static constexpr Transform2D translation(Vec2 p) { return {{1, 0}, {0, 1}, p}; }

    constexpr Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    // Leaves the origin out, for directions and offsets that must not move with the translation.
    constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    // The right-hand side applies first: (a * b).xform(p) equals a.xform(b.xform(p)) apart from
    // rounding.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    constexpr float determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        float det = determinant();
        // A collapsed basis has no inverse; the identity comes back, which a caller cannot tell
        // from a real result.
        if (det == 0) return {};
        float inv = 1.f / det;
        Transform2D t{{y.y * inv, -x.y * inv}, {-y.x * inv, x.x * inv}, {}};
        // Needs the inverted basis already in t. For scale 2 and origin (10,0), the inverse has
        // scale 0.5 and origin (-5,0), so 14 on x maps back to 7 - 5 = 2.
        t.origin = -t.basis_xform(origin);
        return t;
    }
    Vec2 scale() const {
        // Lengths lose their sign, so a flip is always reported on y: a transform made with scale
        // (-1,1) reads back as (1,-1), with a half turn in rotation().
        float sign = determinant() < 0 ? -1.f : 1.f;
        return {x.length(), sign * y.length()};
    }
    float rotation() const { return std::atan2(x.y, x.x); }
    // True when the basis is a pure non-negative scale (no rotation, skew or flip).
    constexpr bool is_axis_aligned() const { return x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0; }
    constexpr bool operator==(const Transform2D&) const = default;
};

template <typename T>
constexpr T lerp(const T& a, const T& b, double t) {
    // t is not clamped, so values outside 0..1 extrapolate. An integer T truncates: from 0 to 10
    // at 0.25 gives 2.
    return static_cast<T>(a + (b - a) * t);
}
inline constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * static_cast<float>(t); }
// Color has no addition, subtraction or scalar product for the template to use, so the channels
// are blended one by one, alpha included.
inline constexpr Color lerp(const Color& a, const Color& b, double t) {
    float f = static_cast<float>(t);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace engine
