#pragma once
// The three buses' sliders, each under its name, as the menu's settings page and
// the computer's settings tab both show them.

#include "engine/ui/box_container.h"

namespace xenopsy {

class SoundSettings : public engine::VBoxContainer {
public:
    explicit SoundSettings(engine::Vec2 label_size = {300, 0}, engine::Vec2 slider_size = {600, 40});
};

}  // namespace xenopsy
