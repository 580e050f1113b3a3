/*
 * Makes textures from surfaces, image files and SVG bytes, and rasterises the vector ones on
 * demand. Draw scales fall into buckets half a doubling apart. A bucket's raster can be started on
 * a worker by prepare; collect later moves it into the held map, and raster or render_region_at
 * uses it, or rasterises on the calling thread when there is none. Workers share only the constant
 * source. The maps and the parsed document have no lock, so calls on one texture must not overlap.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/worker_pool.h"
#include "engine/platform/disk_cache.h"
#include "engine/render/svg_document.h"

namespace engine {

namespace {

std::atomic<uint64_t> next_texture_id{1};
// Atomic because rasterise also counts from worker threads.
std::atomic<uint64_t> svg_renders{0};

constexpr int MIN_BUCKET = -10;  // 1/32
constexpr int MAX_BUCKET = 6;    // 8×
constexpr int MAX_RASTER_SIDE = 8192;
// The largest picture size taken back from the cache, far beyond any drawing's.
constexpr float MAX_PICTURE_SIDE = 1e6f;

SurfacePtr crop(SDL_Surface* source, SDL_Rect rect) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    // With blending on, colours would be multiplied by alpha on their way to the clear target;
    // this copies all four channels as they are. The mode stays set on the source.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, &rect, out.get(), nullptr);
    return out;
}

// Straight alpha filtered as it is would mix the colour of clear pixels into edges:
// filter premultiplied, then divide back.
void premultiply(SDL_Surface* s, bool forward) {
    for (int y = 0; y < s->h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x, p += 4) {
            unsigned a = p[3];
            if (a == 255) continue;
            // Forward, 200 at alpha 128 becomes (25600 + 127) / 255 = 100; back, it becomes (25500
            // + 64) / 128 = 199, so a round trip can lose a step. The min holds a colour that
            // filtering left above its alpha: 10 at alpha 9 would give 283 and wrap in a byte.
            for (int c = 0; c < 3; ++c)
                p[c] = forward ? uint8_t((p[c] * a + 127) / 255)
                               : (a ? uint8_t(std::min(255u, (p[c] * 255 + a / 2) / a)) : 0);
        }
    }
}

// Premultiplies `cut` in place, so it must be a copy the caller can spare, never a held raster.
SurfacePtr stretched(SDL_Surface* cut, int w, int h) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    premultiply(cut, true);
    if (SDL_SoftStretchLinear(cut, nullptr, out.get(), nullptr) != 0) SDL_BlitScaled(cut, nullptr, out.get(), nullptr);
    premultiply(out.get(), false);
    return out;
}

}  // namespace

Texture::Texture() : id_(next_texture_id++) {}
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::from_surface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // Owned from here on, so the early return below leaks nothing.
    SurfacePtr owned(surface);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The reset frees the original once the copy is made.
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!owned) return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->size_ = Vec2{float(owned->w), float(owned->h)};
    texture->pixels_ = std::move(owned);
    return texture;
}

std::shared_ptr<Texture> Texture::from_image_file(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        std::fprintf(stderr, "BAD IMAGE: %s: %s\n", file.string().c_str(), IMG_GetError());
        return nullptr;
    }
    return from_surface(surface);
}

std::shared_ptr<Texture> Texture::from_svg_file(const std::filesystem::path& file,
                                                std::shared_ptr<const DiskCache> disk) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "BAD SVG: %s: cannot read\n", file.string().c_str());
        return nullptr;
    }
    std::ostringstream data;
    data << in.rdbuf();
    return from_svg(std::move(data).str(), file.string(), std::move(disk));
}

std::shared_ptr<Texture> Texture::from_svg_data(std::string_view svg, std::shared_ptr<const DiskCache> disk) {
    return from_svg(std::string(svg), "<inline svg>", std::move(disk));
}

std::shared_ptr<Texture> Texture::from_svg(std::string bytes, const std::string& label,
                                           std::shared_ptr<const DiskCache> disk) {
    if (bytes.empty()) {
        std::fprintf(stderr, "BAD SVG: %s: empty\n", label.c_str());
        return nullptr;
    }
    // Hash and length name the content in both cache keys. The path takes no part, so a renamed
    // file still finds its entries, while an edited one normally misses them.
    const uint64_t hash = content_hash(bytes);
    // A picture met in an earlier run needs no parse for its size: its rasters are on disk too.
    const std::string size_key =
        "svg-size 1 " + std::to_string(hash) + " " + std::to_string(bytes.size()) + " rsvg " + LIBRSVG_VERSION;
    const bool cached = disk && disk->enabled();
    std::shared_ptr<Texture> texture(new Texture());
    Vec2 known;
    const auto stored = cached ? disk->read(size_key) : std::nullopt;
    // The length is checked first because memcpy would read past the end of a shorter entry.
    if (stored && stored->size() == sizeof known) std::memcpy(&known, stored->data(), sizeof known);
    // A file anyone could have written: a size no parse would give counts as absent.
    const auto sound_side = [](float side) { return std::isfinite(side) && side > 0 && side <= MAX_PICTURE_SIDE; };
    // Taking the stored size leaves svg_ null; rasterise parses the bytes later if the raster is
    // not on disk either.
    if (stored && stored->size() == sizeof known && sound_side(known.x) && sound_side(known.y)) {
        texture->size_ = known;
    } else {
        texture->svg_ = SvgDocument::parse(bytes, label);
        if (!texture->svg_) return nullptr;
        texture->size_ = texture->svg_->size();
        if (cached) disk->write(size_key, &texture->size_, sizeof texture->size_);
    }
    // Comes last because it moves `bytes` and `disk`, which the steps above still use.
    texture->vector_ = std::make_shared<const VectorSource>(
        VectorSource{std::move(bytes), label, hash, texture->size_, std::move(disk)});
    return texture;
}

// Bucket 0 is scale 1, so a vector texture gives pixels at its own size, with fractions rounded
// up.
SDL_Surface* Texture::surface() { return is_vector() ? raster(0) : pixels_.get(); }

// Two buckets make a doubling: scale 1.5 gives 2 * log2(1.5) = 1.17, rounded up to bucket 2, which
// is scale 2. Scales above 8 stay in bucket 6.
int Texture::scale_bucket(float scale) {
    // Written as a negation so that NaN lands here too, along with zero and negative scales.
    if (!(scale > 0)) return MIN_BUCKET;
    // Rounded up so a raster is never enlarged on screen; a hair of tolerance keeps 1 at 1.
    int bucket = int(std::ceil(2.0 * std::log2(double(scale)) - 1e-3));
    return std::clamp(bucket, MIN_BUCKET, MAX_BUCKET);
}

float Texture::bucket_scale(int bucket) { return float(std::pow(2.0, bucket / 2.0)); }

// The axis needing more pixels decides: a 100×50 source drawn at 200×50 needs scales 2 and 1, so
// it takes bucket 2. Both source sides must be above zero, as they are divisors.
int Texture::bucket_for(Rect2 source, int w, int h) {
    return scale_bucket(std::max(w / source.size.x, h / source.size.y));
}

SurfacePtr Texture::rasterise(const VectorSource& source, int bucket, const SvgDocument* parsed) {
    float scale = bucket_scale(bucket);
    // Rounding up keeps a fractional last column: 33.3 units at scale 2 take 67 pixels. The lower
    // bound of 1 keeps a tiny picture from vanishing in the smallest buckets.
    int w = std::clamp(int(std::ceil(source.size.x * scale)), 1, MAX_RASTER_SIDE);
    int h = std::clamp(int(std::ceil(source.size.y * scale)), 1, MAX_RASTER_SIDE);
    const size_t row = size_t(w) * 4;
    std::string key;
    if (source.disk && source.disk->enabled()) {
        // Everything the pixels depend on: the SVG, the size, and the libraries that draw it.
        char text[160];
        std::snprintf(text, sizeof text, "svg-raster 1 %016llx %zu %dx%d rsvg %s cairo %s",
                      static_cast<unsigned long long>(source.hash), source.bytes.size(), w, h, LIBRSVG_VERSION,
                      cairo_version_string());
        key = text;
        // An entry of any other length counts as a miss, since the row copies below rely on
        // exactly h full rows.
        if (auto bytes = source.disk->read(key); bytes && bytes->size() == row * size_t(h)) {
            SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
            if (surface) {
                // Cached rows are packed at w * 4 bytes while a surface may pad its rows, so they
                // are copied one at a time.
                for (int y = 0; y < h; ++y)
                    std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                                bytes->data() + size_t(y) * row, row);
                return surface;
            }
        }
    }
    // Keeps a document parsed here alive through the render; one passed in stays the caller's.
    std::unique_ptr<SvgDocument> own;
    if (!parsed) parsed = (own = SvgDocument::parse(source.bytes, source.label)).get();
    if (!parsed) return nullptr;
    SurfacePtr surface = parsed->render({scale, scale}, {}, w, h);
    // Cache hits have returned by now, so they are not counted.
    ++svg_renders;
    // The key is empty when there is no enabled cache, which also guards the use of source.disk.
    if (surface && !key.empty()) {
        std::vector<uint8_t> bytes(row * size_t(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(bytes.data() + size_t(y) * row,
                        static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch), row);
        source.disk->write(key, bytes.data(), bytes.size());
    }
    return surface;
}

uint64_t Texture::svg_render_count() { return svg_renders; }

void Texture::prepare(int bucket, WorkerPool& workers) {
    if (!is_vector() || rasters_.count(bucket) || pending_.count(bucket)) return;
    // The job holds the source rather than the texture, so it does not depend on the texture's
    // lifetime. It passes no parsed document, because svg_ may be reset on the calling thread
    // meanwhile.
    pending_[bucket] = workers.run([source = vector_, bucket] { return rasterise(*source, bucket, nullptr); });
}

bool Texture::raster_ready(int bucket) const {
    if (!is_vector() || rasters_.count(bucket)) return true;
    auto found = pending_.find(bucket);
    // The zero timeout only asks for the state and does not wait.
    return found != pending_.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::collect(int bucket) {
    auto found = pending_.find(bucket);
    if (found == pending_.end()) return;
    SurfacePtr surface;
    try {
        // Blocks until the worker has finished.
        surface = found->second.get();
    } catch (const std::future_error&) {
        // Its pool went away first: the raster is made here when it is needed.
    }
    pending_.erase(found);
    // Dropped even when no raster arrived; rasterise can parse the bytes again.
    svg_.reset();
    if (surface) rasters_[bucket] = std::move(surface);
}

SDL_Surface* Texture::raster(int bucket) {
    if (!is_vector()) return pixels_.get();
    // Must come before the lookup: a raster still on its way would otherwise be missed and made a
    // second time.
    collect(bucket);
    auto found = rasters_.find(bucket);
    if (found != rasters_.end()) return found->second.get();
    SurfacePtr surface = rasterise(*vector_, bucket, svg_.get());
    // The document is many times the size of its bytes; a later bucket parses it again.
    svg_.reset();
    SDL_Surface* raw = surface.get();
    // A failed raster is not stored, so the next call tries again.
    if (raw) rasters_[bucket] = std::move(surface);
    return raw;
}

void Texture::release_raster(int bucket) {
    if (!is_vector()) return;
    // Pointers that raster returned for this bucket are invalid from here on.
    rasters_.erase(bucket);
    pending_.erase(bucket);  // a worker's raster nobody waits for any more
}

SurfacePtr Texture::render_region_at(Rect2 source, int w, int h) {
    if (w <= 0 || h <= 0 || source.size.x <= 0 || source.size.y <= 0) return nullptr;
    w = std::min(w, MAX_RASTER_SIDE);
    h = std::min(h, MAX_RASTER_SIDE);
    SDL_Surface* pixels = pixels_.get();
    Rect2 region = source;
    SurfacePtr fetched;  // a bucket not held is made for this copy only
    if (is_vector()) {
        int bucket = bucket_for(source, w, h);
        collect(bucket);
        auto held = rasters_.find(bucket);
        if (held != rasters_.end()) {
            pixels = held->second.get();
        } else {
            pixels = (fetched = rasterise(*vector_, bucket, svg_.get())).get();
            svg_.reset();
        }
        if (!pixels) return nullptr;
        float scale = bucket_scale(bucket);
        // Texture units become raster pixels: at bucket 2, a region at x = 10 and 20 wide becomes
        // x = 20 and 40 wide.
        region = {source.position * scale, source.size * scale};
    }
    // At least one pixel each way, so a very thin region still has something to sample.
    SDL_Rect rect{int(std::floor(region.position.x)), int(std::floor(region.position.y)),
                  std::max(1, int(std::round(region.size.x))), std::max(1, int(std::round(region.size.y)))};
    SDL_Rect whole{0, 0, pixels->w, pixels->h};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return nullptr;
    SurfacePtr cut = crop(pixels, rect);
    // A cut already at the wanted size skips the filter and the rounding of the alpha round trip.
    if (!cut || (cut->w == w && cut->h == h)) return cut;
    return stretched(cut.get(), w, h);
}

}  // namespace engine
