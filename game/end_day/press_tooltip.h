#pragma once
// A label whose tooltip also floats while the left button is held on it, so a player
// who clicks rather than rests the pointer still reads it.

#include "engine/ui/label.h"

namespace xenopsy {

class PressTooltip : public engine::Label {
public:
    explicit PressTooltip(std::string name, std::string text = "");
    void gui_input(engine::InputEvent& event) override;
};

}  // namespace xenopsy
