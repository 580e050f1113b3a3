/*
 * Lays an area's shapes out in canvas space and answers point and overlap questions from them.
 * Point tests, the shape centre and the area space all go through place_shapes, so they agree on
 * transforms and order. The overlap lists are only read here; AreaSpace fills them, and entering
 * the tree makes sure that space exists.
 */
#include "engine/physics/area2d.h"

#include <algorithm>

#include "engine/physics/area_space.h"
#include "engine/physics/collision_shape2d.h"

namespace engine {

namespace {
void set_bit(uint32_t& bits, int layer_number, bool on) {
    // Layer numbers run from 1 to 32; others are ignored, since the shift below would be undefined
    // for them. Layer 3 becomes the bit value 4.
    if (layer_number < 1 || layer_number > 32) return;
    uint32_t bit = 1u << (layer_number - 1);
    bits = on ? bits | bit : bits & ~bit;
}
}  // namespace

Area2D::Area2D(std::string name) : Node2D(std::move(name)) {
    add_kind(kind());
    add_to_group(GROUP);
}

void Area2D::enter_tree() { AreaSpace::of(*get_tree()); }

void Area2D::add_shape(Shape2D shape, Transform2D local) {
    shapes_.push_back({std::move(shape), local});
    ++revision_;
    canvas_changed();
}

std::vector<PlacedShape> Area2D::get_placed_shapes() const {
    std::vector<PlacedShape> out;
    place_shapes(out);
    return out;
}

void Area2D::place_shapes(std::vector<PlacedShape>& out) const {
    out.clear();
    Transform2D global = get_global_transform();
    // The entries point into shapes_, so adding or clearing shapes invalidates them. All own
    // shapes share one revision, so changing the set makes each of them compare as changed.
    for (auto& own : shapes_) out.push_back({&own.shape, global * own.local, revision_});
    for (auto& child : get_children()) {
        auto* cs = node_cast<CollisionShape2D>(child.get());
        if (cs && !cs->is_disabled())
            out.push_back({&cs->get_shape(), global * cs->get_transform(), cs->get_revision()});
    }
}

bool Area2D::has_point(Vec2 canvas_point) const {
    for (auto& placed : get_placed_shapes())
        if (shape_contains(*placed.shape, placed.transform, canvas_point)) return true;
    return false;
}

std::optional<Vec2> Area2D::get_shape_center() const {
    auto placed = get_placed_shapes();
    if (placed.empty()) return std::nullopt;
    return placed.front().transform.xform(placed.front().shape->center());
}

void Area2D::set_collision_layer_value(int layer_number, bool on) { set_bit(layer_, layer_number, on); }
void Area2D::set_collision_mask_value(int layer_number, bool on) { set_bit(mask_, layer_number, on); }

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
    std::vector<Area2D*> out;
    for (auto& ref : overlapping_)
        if (Area2D* a = ref.get(); a && a->is_inside_tree()) out.push_back(a);
    return out;
}

bool Area2D::overlaps_area(const Area2D* other) const {
    return other && std::any_of(overlapping_.begin(), overlapping_.end(), [&](auto& r) { return r == other; });
}

void Area2D::notify_mouse_entered() {
    if (mouse_over_) return;
    // Set before emitting, so a handler that asks is_mouse_over sees the new state.
    mouse_over_ = true;
    mouse_entered.emit();
}

void Area2D::notify_mouse_exited() {
    if (!mouse_over_) return;
    mouse_over_ = false;
    mouse_exited.emit();
}

}  // namespace engine
