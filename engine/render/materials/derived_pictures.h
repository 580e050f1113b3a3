#pragma once
// Pictures derived from a texture's pixels — drawn-size copies, outline masks, noise
// maps — shared by every material of a tree (one per tree, as a service; the renderer
// hands it to effects through the canvas). An organ gets a fresh outline material each
// time a tool points at it, and its mask must not be rebuilt each time. Entries are
// keyed by the source texture's id and version (unique for the run, so textures shared
// between trees cannot mix their pictures), die with their texture, and the least
// recently used go first once the byte budget is spent.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

class Canvas;
class SceneTree;

class DerivedPictures {
public:
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t(32) << 20;

    // The tree's, made on first use.
    static DerivedPictures& of(SceneTree& tree);

    explicit DerivedPictures(size_t budget_bytes = DEFAULT_BUDGET_BYTES) : budget_(budget_bytes) {}

    // The picture `key` derived from `source` (null: derived from nothing but the key),
    // made by `make` on first use. Null when `make` gives nothing (not remembered).
    std::shared_ptr<Texture> get(const std::shared_ptr<Texture>& source, const std::string& key,
                                 const std::function<SurfacePtr()>& make);

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        std::weak_ptr<Texture> source;
        bool has_source = false;
        std::shared_ptr<Texture> picture;
        size_t bytes = 0;
    };
    using Order = std::list<Entry>;  // most recently used first

    void drop(Order::iterator it);
    void trim();

    size_t budget_;
    size_t bytes_ = 0;
    Order order_;
    std::unordered_map<std::string, Order::iterator> entries_;
};

// The canvas' derived picture; null when the canvas has none (drawn outside a tree).
std::shared_ptr<Texture> derived_picture(Canvas& canvas, const std::shared_ptr<Texture>& source, const std::string& key,
                                         const std::function<SurfacePtr()>& make);

}  // namespace engine
