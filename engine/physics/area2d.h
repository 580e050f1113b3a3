#pragma once
// A region of the world that notices the pointer and other areas: limbs, tools,
// drop zones. Its shapes are added directly or held as CollisionShape2D children.
// The input router sends it mouse enter, exit and input; the area space computes
// overlaps after each physics tick and emits entered and exited.
//
// An area that is freed or leaves the tree drops out of every overlap at once: each
// area that was overlapping it gets area_exited with it (while it still exists); the
// leaving area itself emits nothing. Hidden areas still overlap but ignore the mouse.

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/shape2d.h"
#include "engine/scene2d/node2d.h"

namespace engine {

struct InputEvent;

// A shape as it lies on the canvas; valid until the area's shapes change.
struct PlacedShape {
    const Shape2D* shape;
    Transform2D transform;  // local to canvas
    uint64_t revision = 0;  // of the shape at that address
    bool operator==(const PlacedShape&) const = default;
};

class Area2D : public Node2D {
public:
    static uint32_t kind() {
        static const uint32_t bit = new_kind_bit();
        return bit;
    }

    // Every area is in this group, so the area space finds them in tree order.
    static constexpr const char* GROUP = "_area2d";

    explicit Area2D(std::string name = "Area2D");

    // --- shapes
    // A shape in the area's own coordinates, placed by `local`.
    void add_shape(Shape2D shape, Transform2D local = {});
    void clear_shapes() {
        shapes_.clear();
        ++revision_;
        canvas_changed();
    }
    // Own shapes first, then enabled CollisionShape2D children in order.
    std::vector<PlacedShape> get_placed_shapes() const;
    // The same into `out`, reusing its storage.
    void place_shapes(std::vector<PlacedShape>& out) const;
    bool has_point(Vec2 canvas_point) const;
    // Centre of the first shape on the canvas (where a test clicks the area).
    std::optional<Vec2> get_shape_center() const;

    // --- switches
    bool is_input_pickable() const { return input_pickable_; }
    void set_input_pickable(bool on) { set_canvas_value(input_pickable_, on); }
    // Monitoring: this area sees others. Monitorable: others see this one.
    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool on) { monitoring_ = on; }
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool on) { monitorable_ = on; }
    // The layers this area is on, and the layers it looks at (bit 0 is layer 1).
    uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t bits) { layer_ = bits; }
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t bits) { mask_ = bits; }
    void set_collision_layer_value(int layer_number, bool on);
    void set_collision_mask_value(int layer_number, bool on);

    // --- overlaps, as of the last physics tick, in tree order
    std::vector<Area2D*> get_overlapping_areas() const;
    bool overlaps_area(const Area2D* other) const;
    bool has_overlapping_areas() const { return !get_overlapping_areas().empty(); }

    // --- pointer
    bool is_mouse_over() const { return mouse_over_; }
    // Called by the input router; keeps the flag and signals in step.
    void notify_mouse_entered();
    void notify_mouse_exited();

    void enter_tree() override;

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<InputEvent&> input_event;
    Signal<Area2D*> area_entered;
    Signal<Area2D*> area_exited;

private:
    friend class AreaSpace;

    struct OwnShape {
        Shape2D shape;
        Transform2D local;
    };
    std::vector<OwnShape> shapes_;
    uint64_t revision_ = 0;
    bool input_pickable_ = true;
    bool monitoring_ = true;
    bool monitorable_ = true;
    uint32_t layer_ = 1;
    uint32_t mask_ = 1;
    bool mouse_over_ = false;
    // Areas this one overlaps, and areas that overlap this one (for a clean leave).
    std::vector<NodeRef<Area2D>> overlapping_;
    std::vector<NodeRef<Area2D>> seen_by_;
};

}  // namespace engine
