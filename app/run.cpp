#include "app/run.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay_play.h"
#include "app/demos/demos.h"
#include "app/engine_services.h"
#include "app/event_pump.h"
#include "app/game_start.h"
#include "app/interrupt_exit.h"
#include "app/scenario_play.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"

namespace app {

namespace {

// A long stall (a breakpoint, a dragged window) must not fling the game forward.
constexpr double MAX_FRAME_SECONDS = 0.1;
constexpr double TARGET_FRAME_SECONDS = 1.0 / 60;
constexpr double UNFOCUSED_REDRAW_SECONDS = 1;
constexpr int UNFOCUSED_WAIT_MS = 100;

void run_headless(engine::SceneTree& tree, engine::Renderer& renderer, const Options& options) {
    EventPump events(tree, renderer);
    int64_t frames = std::max<int64_t>(1, std::llround(options.seconds.value_or(0) * engine::SceneTree::PHYSICS_FPS));
    for (int64_t i = 0; i < frames && !tree.quit_requested(); ++i) {
        events.pump();
        tree.step_fixed_frame();
        renderer.render(tree);
        renderer.present();
    }
}

void run_window(engine::SceneTree& tree, engine::Renderer& renderer, const Options& options) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    EventPump events(tree, renderer);
    uint64_t last = SDL_GetPerformanceCounter(), last_drawn = last;
    while (!tree.quit_requested()) {
        events.pump();
        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = std::min((now - last) / frequency, MAX_FRAME_SECONDS);
        last = now;
        if (!events.is_focused()) {
            // Without the focus the game holds still: the same picture is drawn again only
            // when the window asks for it, or now and then, and the loop sleeps on events.
            if (events.take_redraw() || (now - last_drawn) / frequency >= UNFOCUSED_REDRAW_SECONDS) {
                renderer.render(tree);
                renderer.present();
                last_drawn = now;
            }
            SDL_WaitEventTimeout(nullptr, UNFOCUSED_WAIT_MS);
            continue;
        }
        tree.step(int64_t(elapsed * engine::SceneTree::NS_PER_SECOND));
        renderer.render(tree);
        renderer.present();
        last_drawn = now;
        if (options.seconds && tree.time_seconds() >= *options.seconds) break;
        // Without vsync presenting does not wait: sleep out the rest of the frame.
        double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        if (!renderer.has_vsync() && spent < TARGET_FRAME_SECONDS)
            SDL_Delay(uint32_t((TARGET_FRAME_SECONDS - spent) * 1000));
    }
}

int run_tree(const Options& options) {
    engine::SceneTree tree;
    engine::Renderer* renderer = add_engine_services(tree, options);
    if (!renderer) return 1;

    if (options.demo.empty()) {
        if (!start_game(tree, options.locale, options.day)) return 2;
    } else {
        const DemoBuild built = build_demo(options, tree);
        if (built == DemoBuild::Unknown)
            std::fprintf(stderr, "xenopsy: unknown demo %s (known: %s)\n", options.demo.c_str(), demo_names().c_str());
        if (built != DemoBuild::Built) return 2;
    }
    if (options.headless)
        run_headless(tree, *renderer, options);
    else
        run_window(tree, *renderer, options);
    if (!options.screenshot.empty() && !renderer->screenshot(options.screenshot)) return 1;
    return 0;
}

}  // namespace

int run(const Options& options) {
    // Headless needs no video at all (the canvas is a surface) and no sound card.
    if (options.headless && !SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS | (options.headless ? 0 : SDL_INIT_VIDEO)) != 0) {
        std::fprintf(stderr, "xenopsy: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    if (options.headless && (!options.scenario.empty() || options.autoplay)) exit_at_once_on_interrupt();
    // The tree and its services go before SDL does.
    int code = !options.scenario.empty() ? play_scenario(options)
               : options.autoplay        ? play_autoplay(options)
                                         : run_tree(options);
    IMG_Quit();
    SDL_Quit();
    return code;
}

}  // namespace app
