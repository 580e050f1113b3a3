/*
 * Flattens the scene tree into one sorted list of visible canvas items, each with its accumulated
 * transform, colour, z and clip. walk goes depth first and hands each child a copy of its parent's
 * state, so siblings cannot affect one another. Items are pushed parent before child, and the
 * stable sort by layer and z keeps that order for ties.
 */
#include "engine/scene2d/draw_order.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/canvas_item.h"
#include "engine/scene2d/canvas_layer.h"

namespace engine {

namespace {

struct WalkState {
    int layer = 0;
    int z = 0;
    Transform2D transform;
    Color modulate = WHITE;
    Rect2 clip;
    bool clipped = false;
};

Rect2 bounding_box(const Transform2D& t, Rect2 r) {
    Vec2 a = t.xform(r.position), b = t.xform({r.end().x, r.position.y});
    Vec2 c = t.xform({r.position.x, r.end().y}), d = t.xform(r.end());
    Vec2 lo{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})};
    Vec2 hi{std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
    return {lo, hi - lo};
}

Rect2 intersection(Rect2 a, Rect2 b) {
    Vec2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    Vec2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
    // Boxes that do not overlap give size 0 instead of a negative one: x spans 0..10 and 20..30
    // give lo 20, hi 10 and width 0.
    return {lo, Vec2{std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)}};
}

void walk(Node* node, const WalkState& state, std::vector<DrawEntry>& out) {
    WalkState next = state;
    if (auto* layer = node_cast<CanvasLayer>(node)) {
        if (!layer->is_visible()) return;
        // A layer starts from a fresh state, so the transform, colour, z and clip of its ancestors
        // do not reach its children.
        next = WalkState{};
        next.layer = layer->get_layer();
        next.transform = layer->get_transform();
    } else if (auto* item = node_cast<CanvasItem>(node)) {
        if (!item->is_visible()) return;
        next.transform = state.transform * item->get_transform();
        next.modulate = state.modulate * item->get_modulate();
        next.z = item->is_z_relative() ? state.z + item->get_z_index() : item->get_z_index();
        // The clip comes from state, not next, so an item's own clip rectangle bounds its
        // descendants but not itself. Self modulate stays out of next for the opposite reason:
        // children must not inherit it.
        out.push_back({item, next.layer, next.z, next.transform, next.modulate * item->get_self_modulate(), state.clip,
                       state.clipped});
        if (item->clips_children()) {
            Rect2 box = bounding_box(next.transform, item->get_clip_rect());
            next.clip = state.clipped ? intersection(state.clip, box) : box;
            next.clipped = true;
        }
    }
    for (size_t i = 0; i < node->get_child_count(); ++i) walk(node->get_child(i), next, out);
}

}  // namespace

std::vector<DrawEntry> collect_draw_order(SceneTree& tree) {
    std::vector<DrawEntry> out;
    walk(tree.root(), WalkState{}, out);
    std::stable_sort(out.begin(), out.end(), [](const DrawEntry& a, const DrawEntry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
    });
    return out;
}

}  // namespace engine
