#pragma once
// The endings: the four story lines told one after another, the corporation, the
// spouse, the player and the world, each as its authored piece. The continue button
// hides while a piece fades, so no step is skipped; after the fourth it leads to the
// main menu. Nothing is changed or saved here.

#include <array>
#include <string>

#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/records/ending_piece.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace xenopsy {

class EndScene : public engine::Control {
public:
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr int STEPS = 4;

    EndScene();

    void ready() override;

    // The step shown: 0 the corporation, 1 the spouse, 2 the player, 3 the world.
    int active_scene = 0;
    const EndingPiece& get_piece(int step) const { return pieces_[std::size_t(step)]; }
    engine::Control& get_container() const { return *container_; }
    engine::Button& get_continue_button() const { return *continue_; }
    engine::Label& get_text() const { return *text_; }

private:
    void show_piece(int step);
    void _on_continue_pressed();
    engine::Task<> change_piece(int step);

    std::array<EndingPiece, STEPS> pieces_;
    engine::Control* container_;
    engine::TextureRect* picture_;
    engine::Label* text_;
    engine::Button* continue_;
};

}  // namespace xenopsy
