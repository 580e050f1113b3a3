#pragma once
// Typed access to a node's animatable values, read and written through the node's
// own getters and setters. Tweens and keyframe animations both go through it, so a
// value is named the same way in code and in content ("position", "modulate:a").
// Built-in names cover the 2D nodes, canvas items and controls; game nodes expose
// their own values with member_property.

#include <functional>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

// A getter and a setter over a node; empty when the node has no such value.
template <typename T>
struct Property {
    std::function<T(Node&)> get;
    std::function<void(Node&, const T&)> set;

    explicit operator bool() const { return get && set; }
};

// Any of the value kinds keyframe tracks animate; the index is the kind.
using AnyProperty = std::variant<std::monostate, Property<bool>, Property<float>, Property<Vec2>, Property<Color>>;
using PropertyValue = std::variant<bool, float, Vec2, Color>;

// A property from a class's getter and setter. The node is checked against the class
// on every access, so a mismatched node is left alone.
template <typename N, typename T, typename Setter>
Property<T> member_property(T (N::*getter)() const, Setter setter) {
    return {
        [getter](Node& node) {
            auto* n = dynamic_cast<N*>(&node);
            return n ? (n->*getter)() : T{};
        },
        [setter](Node& node, const T& value) {
            if (auto* n = dynamic_cast<N*>(&node)) std::invoke(setter, n, value);
        },
    };
}

// The built-in value `name` of this node ("position", "position:x", "scale",
// "rotation", "rotation_degrees", "size", "modulate", "modulate:a", "self_modulate",
// "self_modulate:a", "visible" …, and a sprite's "material:<parameter>"), or
// monostate if the node has none.
AnyProperty find_property(const Node& node, std::string_view name);

// The same, of one kind: empty when the node has no such value or it is of another kind.
template <typename T>
Property<T> find_property_of(const Node& node, std::string_view name) {
    AnyProperty any = find_property(node, name);
    if (auto* p = std::get_if<Property<T>>(&any)) return *p;
    return {};
}

// --- value arithmetic shared by tweens and tracks
inline float add_values(float a, float b) { return a + b; }
inline double add_values(double a, double b) { return a + b; }
inline Vec2 add_values(Vec2 a, Vec2 b) { return a + b; }
inline Color add_values(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace engine
