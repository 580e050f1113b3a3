#pragma once
// The bare SDL loop that a screen's frame is measured against: a software canvas of
// the game's size, cleared each frame, and the screen's pictures made ready once and
// copied with their tints in draw order.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace bench {

struct Picture {
    SDL_Texture* texture;
    SDL_Rect dest;
    engine::Color tint;
};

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
            SDL_SetTextureColorMod(p.texture, p.tint.r8(), p.tint.g8(), p.tint.b8());
            SDL_SetTextureAlphaMod(p.texture, p.tint.a8());
            SDL_RenderCopy(renderer, p.texture, nullptr, &p.dest);
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["pictures"] = double(pictures.size());
    for (const Picture& p : pictures) SDL_DestroyTexture(p.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

}  // namespace bench
