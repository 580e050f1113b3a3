// The bare SDL program the game's start is compared with: SDL's software renderer on
// a 1920×1080 surface, each SVG named on the command line rasterised with librsvg at
// its own size, uploaded, drawn, one frame, and out. With --times it prints how long
// each picture took to rasterise.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bare_svg.h"

int main(int argc, char** argv) {
    bool times = argc > 1 && std::strcmp(argv[1], "--times") == 0;
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    std::vector<SDL_Texture*> textures;
    for (int i = times ? 2 : 1; i < argc; ++i) {
        auto start = std::chrono::steady_clock::now();
        textures.push_back(bare_svg_texture(renderer, argv[i]));
        if (!textures.back()) std::fprintf(stderr, "bare: %s: unreadable\n", argv[i]);
        if (times)
            std::printf("%8.1f ms  %s\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                        argv[i]);
    }
    bare_frame(renderer, textures);
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
    SDL_Quit();
    return 0;
}
