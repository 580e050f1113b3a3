#include "app/event_pump.h"

#include <SDL.h>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"

namespace app {

void pump_events(engine::SceneTree& tree, engine::Renderer& /*renderer*/) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                tree.quit();
                break;
            case SDL_WINDOWEVENT:
                // A resize needs nothing here: the renderer letterboxes to the current size
                // at every present, and maps pointer positions with the same box.
                break;
            default:
                // Mouse and keys: translated to engine input events (mapped with
                // renderer.window_to_canvas) and routed by the input service, once it is in.
                break;
        }
    }
}

}  // namespace app
