#pragma once
// A separate drawing layer: items below it draw above (or below) the world by its
// number, with their own transform root. Layer 0 is the world.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

class CanvasLayer : public Node {
public:
    static uint32_t kind() {
        static const uint32_t bit = new_kind_bit();
        return bit;
    }

    explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1) : Node(std::move(name)), layer_(layer) {
        add_kind(kind());
    }

    int get_layer() const { return layer_; }
    void set_layer(int layer) { set_canvas_value(layer_, layer); }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { set_canvas_value(offset_, offset); }
    Transform2D get_transform() const { return Transform2D::translation(offset_); }
    bool is_visible() const { return visible_; }
    void set_visible(bool v) { set_canvas_value(visible_, v); }

private:
    int layer_;
    Vec2 offset_;
    bool visible_ = true;
};

}  // namespace engine
