/*
 * Caches pictures made from other textures, one cache per scene tree. get() looks up a text key,
 * calls `make` on a miss, and then trims by age and byte budget. The list holds the entries in
 * order of use while the map points into it, so both must change together.
 */
#include "engine/render/materials/derived_pictures.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"

namespace engine {

DerivedPictures& DerivedPictures::of(SceneTree& tree) {
    if (auto* pictures = tree.find_service<DerivedPictures>()) return *pictures;
    return *tree.add_service(std::make_unique<DerivedPictures>());
}

std::shared_ptr<Texture> derived_picture(Canvas& canvas, const std::shared_ptr<Texture>& source, const std::string& key,
                                         const std::function<SurfacePtr()>& make) {
    DerivedPictures* pictures = canvas.derived_pictures();
    return pictures ? pictures->get(source, key, make) : nullptr;
}

std::shared_ptr<Texture> DerivedPictures::get(const std::shared_ptr<Texture>& source, const std::string& key,
                                              const std::function<SurfacePtr()>& make) {
    // For id 7, version 3 and key "mask" this gives "7.3 mask", so new pixels miss the old entry.
    std::string full =
        source ? std::to_string(source->id()) + "." + std::to_string(source->version()) + " " + key : "- " + key;
    auto found = entries_.find(full);
    if (found != entries_.end()) {
        // Splicing moves the node without invalidating the iterator kept in the map.
        order_.splice(order_.begin(), order_, found->second);
        return found->second->picture;
    }
    SurfacePtr pixels = make();
    if (!pixels) return nullptr;
    size_t bytes = size_t(pixels->w) * size_t(pixels->h) * 4;
    std::shared_ptr<Texture> picture = Texture::from_surface(pixels.release());
    if (!picture) return nullptr;
    order_.push_front({full, source, source != nullptr, picture, bytes});
    entries_[full] = order_.begin();
    bytes_ += bytes;
    trim();
    return picture;
}

void DerivedPictures::drop(Order::iterator it) {
    bytes_ -= it->bytes;
    // The map goes first, as the key is read from the list node.
    entries_.erase(it->key);
    order_.erase(it);
}

void DerivedPictures::trim() {
    // Pictures of dead textures are never asked for again; old versions age out below.
    for (auto it = order_.begin(); it != order_.end();) {
        auto next = std::next(it);
        // An empty weak_ptr also reports expired, so has_source protects pictures made without a
        // source.
        if (it->has_source && it->source.expired()) drop(it);
        it = next;
    }
    // The newest entry stays even when it alone is over budget: it is drawn this frame.
    while (bytes_ > budget_ && order_.size() > 1) drop(std::prev(order_.end()));
}

}  // namespace engine
