#pragma once
// Turns SDL events into engine input events. Window pixels become canvas points
// through the mapping the renderer provides (it knows the letterbox). The pointer
// and the held buttons are tracked from the events themselves, because events a
// test pushes never move SDL's own mouse state.

#include <SDL_events.h>

#include <functional>
#include <optional>

#include "engine/input/input_event.h"

namespace engine {

class SdlInput {
public:
    using WindowToCanvas = std::function<Vec2(int, int)>;

    explicit SdlInput(WindowToCanvas window_to_canvas);

    // --- translation: nullopt for events that are not input (or buttons we do not use)
    std::optional<InputEvent> translate(const SDL_Event& event);
    static Key key_from_sdl(SDL_Keycode code);

    // --- tracked state
    Vec2 pointer() const { return pointer_; }
    uint8_t button_mask() const { return button_mask_; }

private:
    void apply_modifiers(InputEvent& event) const;

    WindowToCanvas window_to_canvas_;
    Vec2 pointer_;
    bool has_pointer_ = false;
    uint8_t button_mask_ = 0;
    uint16_t modifiers_ = 0;  // SDL_Keymod as last reported by a key event
};

}  // namespace engine
