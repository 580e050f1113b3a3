#pragma once
// The fair bare SDL loop that a screen's frame is measured against: a software canvas
// of the game's size, cleared each frame, and the screen's pictures made ready the way
// a careful hand-written loop would: rasterised once at the size drawn, tints baked
// into the pixels, uploaded in the renderer's own format (ARGB8888), copied without
// blending when every pixel is opaque, clipped to the canvas, and left out when a
// later opaque picture covers them.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_tree.h"
#include "engine/render/texture.h"
#include "engine/scene2d/draw_order.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/texture_rect.h"

namespace bench {

constexpr int CANVAS_W = 1920, CANVAS_H = 1080;

struct Picture {
    SDL_Texture* texture = nullptr;  // null: a fill of `tint`
    SDL_Rect source{};
    SDL_Rect dest{};
    engine::Color tint;
    bool opaque = false;
};

// Multiplies every pixel by `tint` (RGBA32) and says whether all of them end opaque.
inline bool bake_tint(SDL_Surface* rgba, engine::Color tint) {
    const unsigned m[4] = {tint.r8(), tint.g8(), tint.b8(), tint.a8()};
    const bool plain = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
    bool opaque = true;
    for (int y = 0; y < rgba->h; ++y) {
        auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            if (!plain)
                for (int c = 0; c < 4; ++c) p[c] = uint8_t((p[c] * m[c] + 127) / 255);
            opaque = opaque && p[3] == 255;
        }
    }
    return opaque;
}

// `pixels` (any format) tinted, at `dest`, clipped to the canvas; false when nothing shows.
inline bool make_picture(SDL_Renderer* renderer, SDL_Surface* pixels, SDL_Rect dest, engine::Color tint, Picture& out) {
    if (!pixels) return false;
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    const bool opaque = bake_tint(rgba.get(), tint);
    const SDL_Rect canvas{0, 0, CANVAS_W, CANVAS_H};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&dest, &canvas, &shown)) return false;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
    engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    out = {texture, {shown.x - dest.x, shown.y - dest.y, shown.w, shown.h}, shown, engine::WHITE, opaque};
    return true;
}

// Drops every picture that a later opaque one covers whole.
inline void drop_covered(std::vector<Picture>& pictures) {
    std::vector<Picture> kept;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SDL_Rect& d = pictures[i].dest;
        bool covered = std::any_of(pictures.begin() + long(i) + 1, pictures.end(), [&](const Picture& p) {
            const SDL_Rect& c = p.dest;
            return p.opaque && c.x <= d.x && c.y <= d.y && c.x + c.w >= d.x + d.w && c.y + c.h >= d.y + d.h;
        });
        if (covered && pictures[i].texture) SDL_DestroyTexture(pictures[i].texture);
        if (!covered) kept.push_back(pictures[i]);
    }
    pictures = std::move(kept);
}

// Every sprite and picture rectangle the tree draws, rasterised at the size drawn, in
// draw order (texts and flat boxes are left out); with `fills`, the colour rectangles
// too, as pictures without a texture.
inline std::vector<Picture> draw_order_pictures(engine::SceneTree& tree, SDL_Renderer* renderer, bool fills = false) {
    std::vector<Picture> out;
    for (const engine::DrawEntry& entry : engine::collect_draw_order(tree)) {
        std::shared_ptr<engine::Texture> texture;
        engine::Rect2 local;
        if (auto* sprite = dynamic_cast<engine::Sprite2D*>(entry.item); sprite && sprite->get_texture()) {
            texture = sprite->get_texture();
            local = {texture->size() * -0.5f + sprite->get_offset(), texture->size()};
        } else if (auto* rect = dynamic_cast<engine::TextureRect*>(entry.item); rect && rect->get_texture()) {
            texture = rect->get_texture();
            local = rect->get_draw_rect();
        } else if (auto* fill = dynamic_cast<engine::ColorRect*>(entry.item); fill && fills) {
            const engine::Color color = fill->get_color() * entry.modulate;
            const engine::Vec2 from = entry.transform.xform({0, 0});
            const engine::Vec2 size = fill->get_size() * entry.transform.scale();
            if (color.a8() > 0) {
                Picture p;
                p.dest = {int(from.x), int(from.y), int(size.x), int(size.y)};
                p.tint = color;
                p.opaque = color.a8() == 255;
                out.push_back(p);
            }
            continue;
        }
        if (!texture) continue;
        const engine::Vec2 from = entry.transform.xform(local.position);
        const engine::Vec2 size = local.size * entry.transform.scale();
        const int w = int(size.x + 0.5f), h = int(size.y + 0.5f);
        if (w <= 0 || h <= 0) continue;
        engine::SurfacePtr surface = texture->render_region_at({{}, texture->size()}, w, h);
        Picture p;
        if (make_picture(renderer, surface.get(), {int(from.x), int(from.y), w, h}, entry.modulate, p))
            out.push_back(p);
    }
    drop_covered(out);
    return out;
}

// Runs the benchmark's frames over the pictures `make` readies for the canvas' renderer.
inline void run_bare_loop(benchmark::State& state, engine::Color clear,
                          const std::function<std::vector<Picture>(SDL_Renderer*)>& make) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    const std::vector<Picture> pictures = make(renderer);
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear.r8(), clear.g8(), clear.b8(), 255);
        SDL_RenderClear(renderer);
        for (const Picture& p : pictures) {
            if (!p.texture) {
                SDL_SetRenderDrawBlendMode(renderer, p.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, p.tint.r8(), p.tint.g8(), p.tint.b8(), p.tint.a8());
                SDL_RenderFillRect(renderer, &p.dest);
                continue;
            }
            SDL_RenderCopy(renderer, p.texture, &p.source, &p.dest);
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["pictures"] = double(pictures.size());
    for (const Picture& p : pictures)
        if (p.texture) SDL_DestroyTexture(p.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

}  // namespace bench
