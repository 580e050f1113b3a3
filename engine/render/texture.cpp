#include "engine/render/texture.h"

#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/render/svg_document.h"

namespace engine {

namespace {

std::atomic<uint64_t> next_texture_id{1};

constexpr int MIN_BUCKET = -10;  // 1/32
constexpr int MAX_BUCKET = 6;    // 8×
constexpr int MAX_RASTER_SIDE = 8192;

SurfacePtr crop(SDL_Surface* source, SDL_Rect rect) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, &rect, out.get(), nullptr);
    return out;
}

}  // namespace

Texture::Texture() : id_(next_texture_id++) {}
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::from_surface(SDL_Surface* surface) {
    if (!surface) return nullptr;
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

std::shared_ptr<Texture> Texture::from_svg_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "BAD SVG: %s: cannot read\n", file.string().c_str());
        return nullptr;
    }
    std::ostringstream data;
    data << in.rdbuf();
    auto document = SvgDocument::parse(data.str(), file.string());
    if (!document) return nullptr;
    std::shared_ptr<Texture> texture(new Texture());
    texture->size_ = document->size();
    texture->svg_ = std::move(document);
    return texture;
}

std::shared_ptr<Texture> Texture::from_svg_data(std::string_view svg) {
    auto document = SvgDocument::parse(svg, "<inline svg>");
    if (!document) return nullptr;
    std::shared_ptr<Texture> texture(new Texture());
    texture->size_ = document->size();
    texture->svg_ = std::move(document);
    return texture;
}

SDL_Surface* Texture::surface() { return svg_ ? raster(0) : pixels_.get(); }

int Texture::scale_bucket(float scale) {
    if (!(scale > 0)) return MIN_BUCKET;
    // Rounded up so a raster is never enlarged on screen; a hair of tolerance keeps 1 at 1.
    int bucket = int(std::ceil(2.0 * std::log2(double(scale)) - 1e-3));
    return std::clamp(bucket, MIN_BUCKET, MAX_BUCKET);
}

float Texture::bucket_scale(int bucket) { return float(std::pow(2.0, bucket / 2.0)); }

SDL_Surface* Texture::raster(int bucket) {
    if (!svg_) return pixels_.get();
    auto found = rasters_.find(bucket);
    if (found != rasters_.end()) return found->second.get();
    float scale = bucket_scale(bucket);
    int w = std::clamp(int(std::ceil(size_.x * scale)), 1, MAX_RASTER_SIDE);
    int h = std::clamp(int(std::ceil(size_.y * scale)), 1, MAX_RASTER_SIDE);
    SurfacePtr surface = svg_->render({scale, scale}, {}, w, h);
    SDL_Surface* raw = surface.get();
    rasters_[bucket] = std::move(surface);
    return raw;
}

SurfacePtr Texture::render_region_at(Rect2 source, int w, int h) {
    if (w <= 0 || h <= 0 || source.size.x <= 0 || source.size.y <= 0) return nullptr;
    w = std::min(w, MAX_RASTER_SIDE);
    h = std::min(h, MAX_RASTER_SIDE);
    if (svg_) return svg_->render({w / source.size.x, h / source.size.y}, source.position, w, h);
    SDL_Rect rect{int(source.position.x), int(source.position.y), int(source.size.x), int(source.size.y)};
    SDL_Rect whole{0, 0, pixels_->w, pixels_->h};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return nullptr;
    SurfacePtr region = crop(pixels_.get(), rect);
    if (!region || (region->w == w && region->h == h)) return region;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (out && SDL_SoftStretchLinear(region.get(), nullptr, out.get(), nullptr) != 0) SDL_BlitScaled(region.get(), nullptr, out.get(), nullptr);
    return out;
}

}  // namespace engine
