#pragma once
// One mark on the body: a damage drawn with its catalogue picture, or a spot of dirt
// (named "Dirt", in "cleanable") that the cleaning tool scrubs away. Dirt answers the
// cleaning tool while no insides view is open; a held press of a second fades and
// shrinks it away.

#include <memory>
#include <string>

#include "engine/core/node_ref.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/timer.h"

namespace engine {
class Area2D;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

class DamageMark : public engine::Sprite2D {
public:
    static constexpr const char* DIRT_NAME = "Dirt";
    static constexpr double HOLD_SECONDS = 1.0;
    static constexpr double FADE_SECONDS = 0.25;
    static constexpr double SHRINK_SECONDS = 0.4;
    // Where the mouse finds a mark that has no picture yet.
    static constexpr float PLAIN_SIZE = 32;

    explicit DamageMark(std::string name);

    // The running hold timer, or none.
    engine::NodeRef<engine::Timer> timer;

    // --- hold-to-clean
    void _on_hold();
    void _on_release();
    void _on_clean();

    void enter_tree() override;

private:
    void _on_area_input(engine::InputEvent& event);
    engine::Area2D* area_ = nullptr;
};

}  // namespace xenopsy
