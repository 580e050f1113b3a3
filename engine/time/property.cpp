/*
 * Finds typed accessors for a node's values by the names that animations use. Constant tables pair
 * names with getter and setter pairs, one table for each of three node classes, and compound
 * values also get an entry per channel. The lookup picks tables by the node's runtime type, while
 * material parameters of sprites are built on request from the name. A found property is not tied
 * to the node it was looked up with: the node is passed in again at each read or write.
 */
#include "engine/time/property.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene2d/canvas_item.h"
#include "engine/scene2d/node2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

using Entry = std::pair<std::string_view, AnyProperty>;

// One float channel of a compound value: read the whole, change the channel, write it back.
template <typename V>
Property<float> channel(Property<V> whole, float V::*member) {
    // Both lambdas hold their own copy of `whole`, so the channel does not depend on the table
    // entry it was made from.
    return {
        [whole, member](Node& node) { return whole.get(node).*member; },
        [whole, member](Node& node, const float& value) {
            // The value is read afresh at each write, so tracks on different channels do not undo
            // one another. Setting x to 10 on a position of (3, 4) writes (10, 4), through the
            // same setter as a change of the whole.
            V v = whole.get(node);
            v.*member = value;
            whole.set(node, v);
        },
    };
}

// The channel names are passed in full rather than joined here, since the table stores views and a
// string built in this function would be gone when it returns.
void add_vec2(std::vector<Entry>& out, std::string_view name, std::string_view x_name, std::string_view y_name,
              Property<Vec2> p) {
    out.emplace_back(name, p);
    out.emplace_back(x_name, channel(p, &Vec2::x));
    out.emplace_back(y_name, channel(p, &Vec2::y));
}

// Names are literals: the table keeps views of them.
void add_color(std::vector<Entry>& out, const std::array<std::string_view, 5>& names, Property<Color> p) {
    out.emplace_back(names[0], p);
    out.emplace_back(names[1], channel(p, &Color::r));
    out.emplace_back(names[2], channel(p, &Color::g));
    out.emplace_back(names[3], channel(p, &Color::b));
    out.emplace_back(names[4], channel(p, &Color::a));
}

// These names serve as the fallback for both Node2D and Control nodes, so they are kept in a table
// of their own.
std::vector<Entry> canvas_item_entries() {
    std::vector<Entry> out;
    add_color(out, {"modulate", "modulate:r", "modulate:g", "modulate:b", "modulate:a"},
              member_property(&CanvasItem::get_modulate, &CanvasItem::set_modulate));
    add_color(out, {"self_modulate", "self_modulate:r", "self_modulate:g", "self_modulate:b", "self_modulate:a"},
              member_property(&CanvasItem::get_self_modulate, &CanvasItem::set_self_modulate));
    out.emplace_back("visible", member_property(&CanvasItem::is_visible, &CanvasItem::set_visible));
    return out;
}

std::vector<Entry> node2d_entries() {
    std::vector<Entry> out;
    add_vec2(out, "position", "position:x", "position:y",
             member_property(&Node2D::get_position, &Node2D::set_position));
    add_vec2(out, "scale", "scale:x", "scale:y", member_property(&Node2D::get_scale, &Node2D::set_scale));
    out.emplace_back("rotation", member_property(&Node2D::get_rotation, &Node2D::set_rotation));
    // A second view of the rotation, offered for Node2D but not in the Control table.
    out.emplace_back("rotation_degrees", member_property(&Node2D::get_rotation_degrees, &Node2D::set_rotation_degrees));
    out.emplace_back("skew", member_property(&Node2D::get_skew, &Node2D::set_skew));
    return out;
}

// Shares names such as "position" with the Node2D table, but the accessors belong to another
// class, so the two tables cannot be merged.
std::vector<Entry> control_entries() {
    std::vector<Entry> out;
    add_vec2(out, "position", "position:x", "position:y",
             member_property(&Control::get_position, &Control::set_position));
    add_vec2(out, "size", "size:x", "size:y", member_property(&Control::get_size, &Control::set_size));
    add_vec2(out, "scale", "scale:x", "scale:y", member_property(&Control::get_scale, &Control::set_scale));
    out.emplace_back("rotation", member_property(&Control::get_rotation, &Control::set_rotation));
    add_vec2(out, "pivot_offset", "pivot_offset:x", "pivot_offset:y",
             member_property(&Control::get_pivot_offset, &Control::set_pivot_offset));
    return out;
}

const AnyProperty* lookup(const std::vector<Entry>& entries, std::string_view name) {
    for (auto& [n, p] : entries)
        if (n == name) return &p;
    return nullptr;
}

}  // namespace

// "material:progress": a float parameter of the sprite's material, whichever it carries then.
AnyProperty material_parameter(std::string_view name) {
    constexpr std::string_view prefix = "material:";
    // The bare prefix is refused as well, so a parameter name is at least one character long.
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return {};
    // An owned copy, because the lambdas outlive this call and the text behind `name` may not.
    std::string parameter(name.substr(prefix.size()));
    // Whether the material knows the parameter is not checked here, so a sprite gets a float
    // property for whatever name follows the prefix.
    return Property<float>{
        [parameter](Node& node) {
            auto* sprite = dynamic_cast<Sprite2D*>(&node);
            // Reads as 0 while the sprite has no material; a write is then dropped.
            return sprite && sprite->material ? sprite->material->get_float(parameter) : 0.f;
        },
        [parameter](Node& node, const float& value) {
            auto* sprite = dynamic_cast<Sprite2D*>(&node);
            if (sprite && sprite->material) sprite->material->set_shader_parameter(parameter, value);
        },
    };
}

AnyProperty find_property(const Node& node, std::string_view name) {
    // A name without the material prefix comes back empty and goes on to the tables below.
    if (dynamic_cast<const Sprite2D*>(&node))
        if (AnyProperty p = material_parameter(name); !std::holds_alternative<std::monostate>(p)) return p;
    // Built once: the tables are constant.
    static const std::vector<Entry> canvas_items = canvas_item_entries();
    static const std::vector<Entry> nodes2d = node2d_entries();
    static const std::vector<Entry> controls = control_entries();

    const AnyProperty* found = nullptr;
    // The accessors cast to the class they were made for, so the node's type has to choose the
    // table before the name is looked up.
    if (dynamic_cast<const Node2D*>(&node))
        found = lookup(nodes2d, name);
    else if (dynamic_cast<const Control*>(&node))
        found = lookup(controls, name);
    // The shared names come second, so an entry of the more specific table would win over one of
    // the same name here.
    if (!found && dynamic_cast<const CanvasItem*>(&node)) found = lookup(canvas_items, name);
    // An unknown name gives the empty state, which a caller has to test for; AnimationPlayer does
    // so through the variant's index.
    return found ? *found : AnyProperty{};
}

}  // namespace engine
