/*
 * Keeps a slider, an audio bus and a settings field in step: ready goes from the stored decibels
 * to bus and slider, a move goes from amplitude to setting and bus.
 */
#include "game/computer/settings/volume_slider.h"

#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"
#include "game/computer/settings/bus_volume.h"
#include "game/singletons/global.h"

namespace xenopsy {

VolumeSlider::VolumeSlider(std::string name, std::string bus, double Global::*setting)
    : engine::HSlider(std::move(name)), bus_(std::move(bus)), setting_(setting) {
    set_min(0);
    set_max(1);
    set_step(0.01);
    value_changed.connect(this, [this](double amplitude) { _on_value_changed(amplitude); });
}

void VolumeSlider::ready() {
    const double db = Global::of(*this).*setting_;
    if (auto* audio = get_tree()->find_service<engine::Audio>()) BusVolume::apply(*audio, bus_, db);
    // No signal, since _on_value_changed would write the setting back after a round trip through
    // amplitude; -6 dB becomes about 0.501.
    set_value_no_signal(BusVolume::amplitude_of(db));
}

void VolumeSlider::_on_value_changed(double amplitude) {
    const double db = BusVolume::db_of(amplitude);
    Global::of(*this).*setting_ = db;
    if (auto* audio = get_tree()->find_service<engine::Audio>()) BusVolume::apply(*audio, bus_, db);
}

}  // namespace xenopsy
