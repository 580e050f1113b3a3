#pragma once
// Anything drawn on the canvas: 2D nodes and interface controls alike. Transforms,
// visibility, modulate and z compose through every canvas item ancestor, whatever
// its kind, up to the nearest canvas layer.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

class Canvas;
class CanvasLayer;

class CanvasItem : public Node {
public:
    explicit CanvasItem(std::string name) : Node(std::move(name)) { add_kind(kind()); }
    static uint32_t kind() {
        static const uint32_t bit = new_kind_bit();
        return bit;
    }

    // --- visibility
    bool is_visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and every canvas item above it, up to its layer.
    bool is_visible_in_tree() const;

    // --- colour: modulate passes to children, self modulate only to this item
    Color get_modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }
    // Product of the modulates from the layer down to this item, self modulate included.
    Color get_modulate_in_tree() const;

    // --- draw order
    int get_z_index() const { return z_index_; }
    void set_z_index(int z) { set_canvas_value(z_index_, z); }
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { set_canvas_value(z_relative_, relative); }
    // z after adding relative parents' z.
    int get_effective_z() const;
    // The layer this item draws on (null: the world, layer 0).
    CanvasLayer* get_canvas_layer() const;
    int get_layer_number() const;

    // --- transforms
    // Local transform relative to the parent canvas item.
    virtual Transform2D get_transform() const = 0;
    // Canvas transform: parents' transforms and the layer's offset applied.
    Transform2D get_global_transform() const;
    Vec2 to_local(Vec2 global_point) const { return get_global_transform().affine_inverse().xform(global_point); }
    Vec2 to_global(Vec2 local_point) const { return get_global_transform().xform(local_point); }

    // --- drawing, in local coordinates; the renderer calls it in draw order
    virtual void draw(Canvas& /*canvas*/) {}
    // Cut children off outside this item's rectangle (controls use it).
    virtual bool clips_children() const { return false; }
    virtual Rect2 get_clip_rect() const { return {}; }

    // The canvas item parent, or null at a layer or the top.
    CanvasItem* get_parent_item() const;

    Signal<> visibility_changed;

private:
    bool visible_ = true;
    Color modulate_ = WHITE;
    Color self_modulate_ = WHITE;
    int z_index_ = 0;
    bool z_relative_ = true;
};

}  // namespace engine
