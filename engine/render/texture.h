#pragma once
// A picture the renderer can draw: CPU pixels (an RGBA32 surface) that any renderer
// uploads lazily into its own SDL textures. Fonts, materials and tests make textures
// straight from surfaces, with no renderer around. A vector texture keeps its SVG
// and rasterises it at the scale it is drawn at, in buckets, while its logical size
// stays the SVG's own. Effects that rewrite the pixels bump the version so the
// renderer uploads them again.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SvgDocument;

class Texture {
public:
    // --- making textures; each returns null (after one error line for files) on failure
    // Takes ownership of the surface, converting it to RGBA32 when needed.
    static std::shared_ptr<Texture> from_surface(SDL_Surface* surface);
    // A PNG (or any format SDL_image reads).
    static std::shared_ptr<Texture> from_image_file(const std::filesystem::path& file);
    static std::shared_ptr<Texture> from_svg_file(const std::filesystem::path& file);
    static std::shared_ptr<Texture> from_svg_data(std::string_view svg);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // --- size in canvas units (a vector texture's own size, whatever it is rasterised at)
    Vec2 get_size() const { return size_; }
    int get_width() const { return int(size_.x + 0.5f); }
    int get_height() const { return int(size_.y + 0.5f); }

    // --- CPU pixels at the texture's own size; writers call mark_changed() afterwards
    SDL_Surface* surface();
    void mark_changed() { ++version_; }
    uint64_t version() const { return version_; }
    // Unique for the run: renderers key their uploads by it.
    uint64_t id() const { return id_; }

    // --- vector rasters
    bool is_vector() const { return svg_ != nullptr; }
    // The bucket a draw scale falls in: the smallest power of √2 at or above it, clamped.
    static int scale_bucket(float scale);
    static float bucket_scale(int bucket);
    // The pixels to draw at bucket `bucket` (cached); a raster texture has only bucket 0.
    SDL_Surface* raster(int bucket);
    // A fresh RGBA32 surface of `source` (in texture units) resampled to exactly w×h:
    // vector textures are rendered at that size, raster ones stretched linearly.
    SurfacePtr render_region_at(Rect2 source, int w, int h);

private:
    Texture();

    Vec2 size_;
    SurfacePtr pixels_;  // raster textures only
    std::unique_ptr<SvgDocument> svg_;
    std::map<int, SurfacePtr> rasters_;  // vector textures, by bucket
    uint64_t version_ = 1;
    uint64_t id_;
};

}  // namespace engine
