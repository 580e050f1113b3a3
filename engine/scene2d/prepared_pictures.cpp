#include "engine/scene2d/prepared_pictures.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/worker_pool.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"

namespace engine {

namespace {

void each_sprite(Node& node, const std::function<void(Sprite2D&)>& fn) {
    if (auto* sprite = dynamic_cast<Sprite2D*>(&node)) fn(*sprite);
    for (size_t i = 0; i < node.get_child_count(); ++i) each_sprite(*node.get_child(i), fn);
}

}  // namespace

PreparedPictures::~PreparedPictures() {
    // A raster the renderer uploaded is already gone; one never drawn goes now.
    for (auto& [held, bucket] : prepared_)
        if (auto texture = held.lock()) texture->release_raster(bucket);
}

void PreparedPictures::prepare(Node& subtree) {
    SceneTree* tree = subtree.get_tree();
    if (!tree) return;
    // Nothing will draw them: a run nobody looks at would only spend a core on them.
    if (const Renderer* renderer = tree->find_service<Renderer>(); renderer && renderer->is_unseen()) return;
    WorkerPool& workers = WorkerPool::of(*tree);
    each_sprite(subtree, [&](Sprite2D& sprite) {
        const std::shared_ptr<Texture>& texture = sprite.get_texture();
        if (!texture || !texture->is_vector()) return;
        const Transform2D t = sprite.get_global_transform();
        const int bucket = Texture::scale_bucket(std::max(t.x.length(), t.y.length()));
        const bool known = std::any_of(prepared_.begin(), prepared_.end(),
                                       [&](const auto& p) { return p.second == bucket && p.first.lock() == texture; });
        if (known) return;
        texture->prepare(bucket, workers);
        prepared_.emplace_back(texture, bucket);
    });
}

}  // namespace engine
