#pragma once
// The bare SDL loop that a screen's frame is measured against: a software canvas of
// the game's size, cleared each frame, and the screen's pictures made ready once and
// copied with their tints in draw order.
#include <SDL.h>
#include <benchmark/benchmark.h>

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

struct Picture {
    SDL_Texture* texture;
    SDL_Rect dest;
    engine::Color tint;
};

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
            if (color.a > 0) out.push_back({nullptr, {int(from.x), int(from.y), int(size.x), int(size.y)}, color});
            continue;
        }
        if (!texture) continue;
        const engine::Vec2 from = entry.transform.xform(local.position);
        const engine::Vec2 size = local.size * entry.transform.scale();
        const int w = int(size.x + 0.5f), h = int(size.y + 0.5f);
        if (w <= 0 || h <= 0) continue;
        engine::SurfacePtr surface = texture->render_region_at({{}, texture->size()}, w, h);
        SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer, surface.get());
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        out.push_back({sdl, {int(from.x), int(from.y), w, h}, entry.modulate});
    }
    return out;
}

// Runs the benchmark's frames over the pictures `make` readies for the canvas' renderer.
inline void run_bare_loop(benchmark::State& state, engine::Color clear,
                          const std::function<std::vector<Picture>(SDL_Renderer*)>& make) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    const std::vector<Picture> pictures = make(renderer);
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear.r8(), clear.g8(), clear.b8(), 255);
        SDL_RenderClear(renderer);
        for (const Picture& p : pictures) {
            if (!p.texture) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, p.tint.r8(), p.tint.g8(), p.tint.b8(), p.tint.a8());
                SDL_RenderFillRect(renderer, &p.dest);
                continue;
            }
            SDL_SetTextureColorMod(p.texture, p.tint.r8(), p.tint.g8(), p.tint.b8());
            SDL_SetTextureAlphaMod(p.texture, p.tint.a8());
            SDL_RenderCopy(renderer, p.texture, nullptr, &p.dest);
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
