#pragma once
// One of the opening story's computer messages: the computer slides in, the
// message is written out (skip shows it whole), and where the message lists
// conditions, the continue button shows only while every one is agreed to.

#include <vector>

#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/records/sound_paths.h"
#include "game/screens/opening_layout.h"

namespace engine {
class Button;
class CheckBox;
class Panel;
}  // namespace engine

namespace xenopsy {

class RevealLabel;

class OpeningMessage : public engine::Control {
public:
    static inline const SoundPath SLIDE_SOUND{"audio/sounds/pickup.ogg"};
    static constexpr const char* AGREE_GROUP = "agree_boxes";
    static constexpr double SLIDE_SECONDS = 0.6;
    static constexpr double SKIP_DELAY_SECONDS = 0.5;
    static constexpr double CONDITION_SECONDS = 0.5;
    static constexpr double HIDE_SKIP_SECONDS = 0.25;
    static constexpr double CONTINUE_SECONDS = 0.5;

    OpeningMessage(const OpeningLayout& layout, const OpeningMessageLayout& message);

    engine::Button& get_skip_button() const { return *skip_; }
    engine::Button& get_continue_button() const { return *continue_; }

    void ready() override;

private:
    engine::Task<> run();
    void _on_skip_pressed();
    // Continue shows exactly while every condition is agreed to.
    void update_continue();

    OpeningMessageLayout message_;
    engine::Panel* computer_;
    RevealLabel* text_;
    std::vector<engine::CheckBox*> conditions_;
    engine::Button* skip_;
    engine::Button* continue_;
    bool skipped_ = false;
};

}  // namespace xenopsy
