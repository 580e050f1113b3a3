#pragma once
// A shape placed as a child node of an area, with its own position, rotation, scale
// and skew, so content can lay shapes out like any other 2D node. Only direct
// children of an area count.

#include "engine/physics/shape2d.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class CollisionShape2D : public Node2D {
public:
    static uint32_t kind() {
        static const uint32_t bit = new_kind_bit();
        return bit;
    }

    explicit CollisionShape2D(std::string name = "CollisionShape2D", Shape2D shape = {})
        : Node2D(std::move(name)), shape_(std::move(shape)) {
        add_kind(kind());
    }

    const Shape2D& get_shape() const { return shape_; }
    void set_shape(Shape2D shape) {
        shape_ = std::move(shape);
        ++revision_;
        canvas_changed();
    }
    // Counts shape changes, so the area space can tell a new shape at the same address.
    uint64_t get_revision() const { return revision_; }
    // A disabled shape neither hits the pointer nor overlaps.
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool d) { set_canvas_value(disabled_, d); }

private:
    Shape2D shape_;
    bool disabled_ = false;
    uint64_t revision_ = 0;
};

}  // namespace engine
