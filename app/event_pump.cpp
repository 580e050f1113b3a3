/*
 * Each pump() call drains SDL's queue and sends every event one of two ways. Quit, window and
 * fullscreen-key events are consumed here with `continue`; whatever leaves the switch goes through
 * SdlInput and, if that yields an engine event, on to the tree's InputRouter. Focus and redraw
 * state outlive the call, so the frame loop reads them afterwards through is_focused() and
 * take_redraw().
 */
#include "app/event_pump.h"

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_router.h"

namespace app {

namespace {
// A point no control or area of the canvas covers.
constexpr engine::Vec2 OUTSIDE{-100000, -100000};
}  // namespace

// The lambda keeps a reference to the renderer, and tree_ is a reference too, so both must outlive
// the pump.
EventPump::EventPump(engine::SceneTree& tree, engine::Renderer& renderer)
    : tree_(tree), input_([&renderer](int x, int y) { return renderer.window_to_canvas(float(x), float(y)); }) {}

void EventPump::set_focused(bool focused) {
    // Only a change acts, so a repeated focus event leaves the audio alone. The flag is set even
    // when the tree has no Audio service.
    if (focused_ == focused) return;
    focused_ = focused;
    if (auto* audio = tree_.find_service<engine::Audio>()) {
        audio->set_paused(!focused);
        audio->set_master_mute(!focused);
    }
}

void EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                tree_.quit();
                continue;
            case SDL_WINDOWEVENT:
                // A resize needs nothing: the renderer letterboxes at every present.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) set_focused(false);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) set_focused(true);
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                    redraw_ = true;
                // The pointer left the window: nothing stays lit under where it was.
                if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                    engine::InputRouter::of(tree_).push(engine::InputEvent::mouse_motion(OUTSIDE, {}));
                continue;
            case SDL_KEYDOWN: {
                bool alt_enter = event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
                // A held key sends repeats, which would flip the mode back and forth; they fail
                // this test and go on to translate() like other keys.
                if ((alt_enter || event.key.keysym.sym == SDLK_F11) && !event.key.repeat) {
                    if (auto* platform = tree_.find_service<engine::Platform>()) platform->toggle_fullscreen();
                    continue;
                }
                break;
            }
            default:
                break;
        }
        if (auto translated = input_.translate(event)) engine::InputRouter::of(tree_).push(*translated);
    }
}

}  // namespace app
