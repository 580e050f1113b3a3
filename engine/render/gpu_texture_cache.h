#pragma once
// One renderer's uploads of textures. Each texture gets an SDL texture per raster
// bucket, uploaded on first use and again when its pixels change; a vector
// texture's CPU raster is let go once uploaded and no bake still needs it. A look that holds
// over frames (a tint, an exact on-screen size, a flip) is baked into a copy of its
// own, because modding, scaling or turning every frame costs milliseconds in software; a look
// that changes every frame (a tween) is left to the caller to draw with mods.
// Uploads and bakes together keep to a byte budget: past it, the least recently drawn
// go first (never one drawn this frame), and an upload unused for long goes anyway,
// so the pictures of a body that has left do not stay resident.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;
class WorkerPool;

// A baked look: the source region (texture units) at exactly w×h pixels, flipped,
// tinted, then turned (the baked copy is then the turned picture's bounding box).
struct VariantKey {
    Rect2 source;
    int w = 0, h = 0;
    bool flip_h = false, flip_v = false;
    uint32_t tint = 0xffffffff;  // RGBA bytes
    float degrees = 0;
    bool operator==(const VariantKey&) const = default;
};

class GpuTextureCache {
public:
    // Baked copies may hold half as many pixels again as the held looks drawn in the
    // last frame, so whatever a screen shows is baked; bakes off the screen go first
    // when that runs short. Never less than the floor, never more than the ceiling
    // (256 MiB); an unused bake survives BAKED_IDLE_FRAMES.
    static constexpr int64_t MIN_BAKED_PIXELS = 4 << 20;
    static constexpr int64_t MAX_BAKED_PIXELS = 64 << 20;
    static constexpr uint64_t BAKED_IDLE_FRAMES = 300;
    static constexpr uint64_t UPLOAD_IDLE_FRAMES = 1800;
    static constexpr int64_t DEFAULT_RESIDENT_BYTES = int64_t(96) << 20;

    explicit GpuTextureCache(SDL_Renderer* renderer, int64_t resident_budget = DEFAULT_RESIDENT_BYTES)
        : renderer_(renderer), resident_budget_(resident_budget) {}
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // The upload of `texture` at a raster bucket (always 0 for raster textures).
    SDL_Texture* base(const std::shared_ptr<Texture>& texture, int bucket);
    // The baked copy for `key` if the look has held since an earlier frame; null means
    // "not yet": draw from base() with mods this frame.
    SDL_Texture* variant(const std::shared_ptr<Texture>& texture, const VariantKey& key);
    // The upload at `bucket` with every alpha scaled by `alpha`/255, drawn with a plain blend:
    // SDL's alpha-modded blit costs several times that. The copy is rewritten when the
    // alpha changes and let go after a frame without it, so it lives only while a fade runs.
    SDL_Texture* faded(const std::shared_ptr<Texture>& texture, int bucket, uint8_t alpha);
    // Ends a frame: forgets looks not used lately and textures that died.
    void end_frame();

    // --- gathering, behind a loading screen: a vector picture not rasterised yet at the
    // size drawn is rasterised on a worker and draws nothing until it is ready
    void set_gathering(bool gathering) { gathering_ = gathering; }
    // Where gathered pictures are made: the pool of the tree being drawn.
    void set_workers(WorkerPool* workers) { workers_ = workers; }
    bool is_gathering() const { return gathering_; }
    // Pictures the last frame could not draw because they were still being made.
    int waiting() const { return waiting_; }

    size_t baked_count() const;
    int64_t baked_pixels() const { return baked_pixels_; }
    int64_t bake_budget() const { return budget_; }
    // Bytes of every upload and bake held now.
    int64_t resident_bytes() const { return upload_bytes_ + baked_pixels_ * 4; }
    int64_t resident_budget() const { return resident_budget_; }
    void set_resident_budget(int64_t bytes) { resident_budget_ = bytes; }
    uint64_t frame() const { return frame_; }

private:
    struct Variant {
        VariantKey key;
        SDL_Texture* baked = nullptr;
        uint64_t first_frame = 0;
        uint64_t last_frame = 0;
    };
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;  // of the pixels it holds
        uint64_t last_frame = 0;
        int64_t bytes = 0;
        SDL_Texture* faded = nullptr;  // counted in `bytes`
        uint8_t faded_alpha = 0;
        uint64_t faded_frame = 0;
    };
    struct Entry {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        std::map<int, Upload> buckets;
        std::vector<Variant> variants;
    };

    Entry& entry_for(const std::shared_ptr<Texture>& texture);
    // Into `reuse` when it has the right size (streaming effects rewrite every frame).
    SDL_Texture* upload(SDL_Surface* pixels, SDL_Texture* reuse = nullptr);
    SDL_Texture* bake(Texture& texture, const VariantKey& key);
    SDL_Texture* turned(SDL_Texture* flat, const VariantKey& key);
    void release(Entry& entry);
    void drop_bake(Variant& v);
    void drop_upload(Upload& upload);
    void drop_faded(Upload& upload);
    // Drops what was drawn least lately until the resident bytes fit the budget.
    void keep_to_budget();
    // Drops bakes not drawn this frame, longest unused first, until `pixels` more fit.
    bool make_room(int64_t pixels);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    int64_t resident_budget_;
    int64_t upload_bytes_ = 0;
    int64_t baked_pixels_ = 0;
    int64_t shown_pixels_ = 0;  // of held looks drawn this frame
    int64_t budget_ = MIN_BAKED_PIXELS;
    uint64_t frame_ = 1;
    bool gathering_ = false;
    WorkerPool* workers_ = nullptr;
    int waiting_ = 0, waiting_now_ = 0;
};

}  // namespace engine
