#pragma once
// Where SDL's events enter the game: input becomes engine events routed through the
// tree, F11 and Alt+Enter switch the window mode, and losing the window's focus
// pauses and mutes the game until it comes back.

#include "engine/input/sdl_input.h"

namespace engine {
class Renderer;
class SceneTree;
}  // namespace engine

namespace app {

class EventPump {
public:
    EventPump(engine::SceneTree& tree, engine::Renderer& renderer);

    // Handles every event waiting this frame.
    void pump();
    // False while another window has the focus: the game neither advances nor sounds.
    bool is_focused() const { return focused_; }

private:
    void set_focused(bool focused);

    engine::SceneTree& tree_;
    engine::SdlInput input_;
    bool focused_ = true;
};

}  // namespace app
