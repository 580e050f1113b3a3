#pragma once
// A hologram cloud over the computer prop: one rich text on a glowing bubble whose
// tail points at the prop. It grows out of the prop when shown and shrinks back into
// it when hidden, then goes; a click on its text hides it.

#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "game/computer/computer_layout.h"
#include "game/records/sound_paths.h"

namespace engine {
class Resources;
class RichTextLabel;
class Tween;
}  // namespace engine

namespace xenopsy {

class Hologram : public engine::Control {
public:
    static constexpr const char* GROUP = "holos";
    static constexpr double GROW_SECONDS = 0.5;
    // The smallest letters a long text shrinks to.
    static constexpr int MIN_FONT_SIZE = 18;
    static inline const SoundPath SHOW_SOUND{"audio/sounds/message.mp3"};
    static inline const SoundPath HIDE_SOUND{"audio/sounds/tick.ogg"};

    // Its tail's tip lies at its parent's origin.
    Hologram(const HoloCloudLayout& layout, std::string content, engine::Resources* resources);

    std::string content;

    // Grows from the laid-out scale to full size.
    void show_holo();
    // Shrinks to nothing and is freed; a second call changes nothing.
    void hide_holo();
    bool is_hiding() const { return hiding_; }
    engine::RichTextLabel& get_text() const { return *text_; }

    void ready() override;

private:
    void _on_text_input(engine::InputEvent& event);

    HoloCloudLayout layout_;
    engine::RichTextLabel* text_;
    std::shared_ptr<engine::Tween> scale_;
    bool hiding_ = false;
};

}  // namespace xenopsy
