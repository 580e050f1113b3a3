#pragma once
// A picture the renderer can draw: CPU pixels (an RGBA32 surface) that any renderer
// uploads lazily into its own SDL textures. Fonts, materials and tests make textures
// straight from surfaces, with no renderer around. A vector texture keeps its SVG
// and rasterises it at the scale it is drawn at, in buckets, while its logical size
// stays the SVG's own. It keeps the SVG's bytes, not the parsed document (which is
// many times larger): the document is parsed again only for a raster not made yet,
// and rasters are kept in a disk cache between runs when one is given. Effects that
// rewrite the pixels bump the version so the renderer uploads them again.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class DiskCache;
class SvgDocument;
class WorkerPool;

class Texture {
public:
    // --- making textures; each returns null (after one error line for files) on failure
    // Takes ownership of the surface, converting it to RGBA32 when needed.
    static std::shared_ptr<Texture> from_surface(SDL_Surface* surface);
    // A PNG (or any format SDL_image reads).
    static std::shared_ptr<Texture> from_image_file(const std::filesystem::path& file);
    // Rasters are read from and written to `disk` when it is given.
    static std::shared_ptr<Texture> from_svg_file(const std::filesystem::path& file,
                                                  std::shared_ptr<const DiskCache> disk = nullptr);
    static std::shared_ptr<Texture> from_svg_data(std::string_view svg,
                                                  std::shared_ptr<const DiskCache> disk = nullptr);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // --- size in canvas units (a vector texture's own size, whatever it is rasterised at)
    Vec2 size() const { return size_; }
    int width() const { return int(size_.x + 0.5f); }
    int height() const { return int(size_.y + 0.5f); }

    // --- CPU pixels at the texture's own size; writers call mark_changed() afterwards
    SDL_Surface* surface();
    void mark_changed() { ++version_; }
    uint64_t version() const { return version_; }
    // Unique for the run: renderers key their uploads by it.
    uint64_t id() const { return id_; }

    // --- vector rasters
    bool is_vector() const { return vector_ != nullptr; }
    // The bucket a draw scale falls in: the smallest power of √2 at or above it, clamped.
    static int scale_bucket(float scale);
    static float bucket_scale(int bucket);
    // The bucket that holds `source` (texture units) drawn at w×h pixels.
    static int bucket_for(Rect2 source, int w, int h);
    // The pixels to draw at bucket `bucket` (kept until released); a raster texture has only bucket 0.
    // Waits for a raster being made on a worker.
    SDL_Surface* raster(int bucket);
    // Starts making a bucket's raster on one of `workers`, if it is neither held nor on its way.
    void prepare(int bucket, WorkerPool& workers);
    // Whether raster(bucket) would not wait nor rasterise.
    bool raster_ready(int bucket) const;
    // Forgets the CPU copy of a bucket, made or on its way, once a renderer holds its own
    // or it is not wanted any more (a raster texture keeps its pixels).
    void release_raster(int bucket);
    bool holds_raster(int bucket) const { return rasters_.count(bucket) != 0; }
    // Whether the parsed SVG is held (it is let go once a raster is made).
    bool holds_document() const { return svg_ != nullptr; }
    // SVG rasters rendered in this process (not read from the disk cache), for tests and benchmarks.
    static uint64_t svg_render_count();
    // A fresh RGBA32 surface of `source` (in texture units) resampled linearly to exactly
    // w×h, from the raster of the bucket that covers that scale: a picture is never
    // rasterised twice for one drawn size.
    SurfacePtr render_region_at(Rect2 source, int w, int h);

private:
    Texture();

    // What a vector texture's rasters are made from; shared with workers, never changed.
    struct VectorSource {
        std::string bytes;
        std::string label;  // names the SVG in error lines
        uint64_t hash = 0;
        Vec2 size;
        std::shared_ptr<const DiskCache> disk;
    };
    static std::shared_ptr<Texture> from_svg(std::string bytes, const std::string& label,
                                             std::shared_ptr<const DiskCache> disk);
    // A new raster of a bucket: from the disk cache, else rendered (and then cached), from
    // `parsed` when given, else from a document parsed for it. Safe on a worker thread.
    static SurfacePtr rasterise(const VectorSource& source, int bucket, const SvgDocument* parsed);
    // A raster that is no longer being made is moved into the held ones.
    void collect(int bucket);

    Vec2 size_;
    SurfacePtr pixels_;  // raster textures only
    std::shared_ptr<const VectorSource> vector_;
    std::unique_ptr<SvgDocument> svg_;   // parsed for the size, until the first raster
    std::map<int, SurfacePtr> rasters_;  // vector textures, by bucket
    std::map<int, std::future<SurfacePtr>> pending_;
    uint64_t version_ = 1;
    uint64_t id_;
};

}  // namespace engine
