#pragma once
// A positioned 2D node: position, rotation, scale and skew relative to its parent.

#include "engine/scene2d/canvas_item.h"

namespace engine {

class Node2D : public CanvasItem {
public:
    static uint32_t kind() {
        static const uint32_t bit = new_kind_bit();
        return bit;
    }

    explicit Node2D(std::string name = "Node2D") : CanvasItem(std::move(name)) { add_kind(kind()); }

    Vec2 get_position() const { return position_; }
    void set_position(Vec2 p) { set_canvas_value(position_, p); }
    float get_rotation() const { return rotation_; }
    void set_rotation(float radians) { set_canvas_value(rotation_, radians); }
    float get_rotation_degrees() const { return float(rotation_ * 180.0 / PI); }
    void set_rotation_degrees(float degrees) { set_rotation(float(degrees * PI / 180.0)); }
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 s) { set_canvas_value(scale_, s); }
    float get_skew() const { return skew_; }
    void set_skew(float radians) { set_canvas_value(skew_, radians); }

    Vec2 get_global_position() const { return get_global_transform().origin; }
    // Moves this node so that its origin lands on a canvas point.
    void set_global_position(Vec2 p);

    Transform2D get_transform() const override { return Transform2D::make(position_, rotation_, scale_, skew_); }

private:
    Vec2 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    float skew_ = 0;
};

}  // namespace engine
