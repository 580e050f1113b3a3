/*
 * Works out what an item inherits by walking up its parents on each call, with nothing cached.
 * Visibility, modulate and z stop at the first parent that is not a canvas item, while transforms
 * and the layer lookup pass through plain nodes.
 */
#include "engine/scene2d/canvas_item.h"

#include "engine/scene2d/canvas_layer.h"

namespace engine {

void CanvasItem::set_visible(bool v) {
    // Setting the same value emits no signal.
    if (visible_ == v) return;
    visible_ = v;
    canvas_changed();
    visibility_changed.emit();
}

CanvasItem* CanvasItem::get_parent_item() const { return node_cast<CanvasItem>(get_parent()); }

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* item = this; item; item = item->get_parent_item())
        if (!item->visible_) return false;
    if (CanvasLayer* layer = get_canvas_layer(); layer && !layer->is_visible()) return false;
    return true;
}

Color CanvasItem::get_modulate_in_tree() const {
    Color c = modulate_ * self_modulate_;
    for (const CanvasItem* item = get_parent_item(); item; item = item->get_parent_item()) c = c * item->modulate_;
    return c;
}

int CanvasItem::get_effective_z() const {
    int z = z_index_;
    // The item reached decides whether the walk goes on: z 1 relative, under z 2 absolute, under z
    // 5, gives 1 + 2 = 3.
    for (const CanvasItem* item = this; item->z_relative_;) {
        item = item->get_parent_item();
        if (!item) break;
        z += item->z_index_;
    }
    return z;
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
    for (Node* p = get_parent(); p; p = p->get_parent())
        if (auto* layer = node_cast<CanvasLayer>(p)) return layer;
    return nullptr;
}

int CanvasItem::get_layer_number() const {
    CanvasLayer* layer = get_canvas_layer();
    return layer ? layer->get_layer() : 0;
}

Transform2D CanvasItem::get_global_transform() const {
    Transform2D t = get_transform();
    Node* p = get_parent();
    while (p) {
        if (auto* item = node_cast<CanvasItem>(p)) {
            // The parent goes on the left, so the child's own transform applies first.
            t = item->get_transform() * t;
        } else if (auto* layer = node_cast<CanvasLayer>(p)) {
            // Ends the walk, so items above the layer do not move it.
            return layer->get_transform() * t;
        }
        // Plain nodes in between pass the transform through unchanged.
        p = p->get_parent();
    }
    return t;
}

}  // namespace engine
