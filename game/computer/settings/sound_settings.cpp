/*
 * Builds one row per audio bus, a translated label beside a slider, from a small table that ties
 * bus name, text key and settings field together.
 */
#include "game/computer/settings/sound_settings.h"

#include "engine/ui/label.h"
#include "game/computer/settings/settings_keys.h"
#include "game/computer/settings/volume_slider.h"
#include "game/singletons/global.h"

namespace xenopsy {

SoundSettings::SoundSettings(engine::Vec2 label_size, engine::Vec2 slider_size) : engine::VBoxContainer("Sounds") {
    set_separation(16);
    struct Bus {
        const char* name;
        const TextKey& key;
        // A pointer to member names the settings field without needing a Global yet; the slider
        // applies it to the live one in its ready.
        double Global::*setting;
    };
    for (const Bus& bus : {Bus{"Sound", keys::SOUND, &Global::sound}, Bus{"Music", keys::MUSIC, &Global::music},
                           Bus{"Ambient", keys::AMBIENT, &Global::ambient}}) {
        auto* row = make_child<engine::HBoxContainer>(std::string(bus.name) + "Row");
        auto* label = row->make_child<engine::Label>("Label");
        label->set_text_key(bus.key.value());
        label->set_custom_minimum_size(label_size);
        row->make_child<VolumeSlider>(bus.name + std::string("Slider"), bus.name, bus.setting)
            ->set_custom_minimum_size(slider_size);
    }
}

}  // namespace xenopsy
