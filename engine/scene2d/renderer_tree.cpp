// The renderer's walk over the scene tree, kept with the items it draws so that the
// renderer itself knows them only as the canvas they draw on.

#include <SDL.h>

#include "engine/core/scene_tree.h"
#include "engine/core/worker_pool.h"
#include "engine/render/materials/derived_pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene2d/canvas_item.h"
#include "engine/scene2d/draw_order.h"

namespace engine {

void Renderer::draw_tree(SceneTree& tree, Vec2 offset, Rect2 bounds, int max_layer) {
    set_time(tree.time_seconds());
    set_derived_pictures(&DerivedPictures::of(tree));
    cache_->set_workers(&WorkerPool::of(tree));
    Transform2D view = Transform2D::translation(offset);
    for (const DrawEntry& entry : collect_draw_order(tree)) {
        if (entry.layer > max_layer) break;
        if (entry.modulate.a8() == 0) continue;
        clips_.assign(1, bounds);
        target_bounds_ = bounds;
        if (entry.clipped) clips_[0] = intersect(bounds, Rect2{entry.clip.position + offset, entry.clip.size});
        apply_clip();
        set_item_state(view * entry.transform, entry.modulate);
        entry.item->draw(*this);
    }
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Both belong to the tree, which may go before this renderer does.
    set_derived_pictures(nullptr);
    cache_->set_workers(nullptr);
}

}  // namespace engine
