#pragma once
// Where SDL's events enter the game: input becomes engine events routed through the
// tree, F11 and Alt+Enter switch the window mode, and losing the window's focus
// pauses and mutes the game until it comes back.

#include <utility>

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
    // True once after the window was uncovered, resized or shown: its picture needs drawing.
    bool take_redraw() { return std::exchange(redraw_, false); }

private:
    void set_focused(bool focused);

    engine::SceneTree& tree_;
    engine::SdlInput input_;
    bool focused_ = true;
    bool redraw_ = false;
};

}  // namespace app
