#pragma once
// The opening story's first screen: four blocks of text written out one after
// another to the lettering sound, with the music paused, then a continue button.

#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/records/sound_paths.h"
#include "game/screens/opening_layout.h"

namespace engine {
class Button;
}

namespace xenopsy {

class RevealLabel;

class OpeningText : public engine::Control {
public:
    static inline const SoundPath LETTERING_SOUND{"audio/sounds/lettering.ogg"};
    static constexpr double START_SECONDS = 1.0;
    static constexpr double BLOCK_SECONDS[4] = {2.0, 2.0, 2.0, 5.0};
    static constexpr double CONTINUE_SECONDS = 0.5;

    explicit OpeningText(const OpeningLayout& layout);

    engine::Button& get_continue_button() const { return *continue_; }

    void ready() override;

private:
    engine::Task<> run();

    OpeningLayout layout_;
    std::vector<RevealLabel*> blocks_;
    engine::Button* continue_;
};

}  // namespace xenopsy
