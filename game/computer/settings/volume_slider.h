#pragma once
// A slider for one audio bus: it shows the bus's amplitude, and moving it sets the
// bus and keeps the decibels in the player's settings.

#include <string>

#include "engine/ui/h_slider.h"

namespace xenopsy {

class Global;

class VolumeSlider : public engine::HSlider {
public:
    // `setting` is the Global field that keeps this bus's decibels.
    VolumeSlider(std::string name, std::string bus, double Global::*setting);

    const std::string& get_bus() const { return bus_; }

    // Sets the bus from the setting and shows it.
    void ready() override;

private:
    void _on_value_changed(double amplitude);

    std::string bus_;
    double Global::*setting_;
};

}  // namespace xenopsy
