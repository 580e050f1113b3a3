#pragma once
// The computer's database: four sections behind their buttons (species, skins,
// harms and diseases, organs), each offered from its day on, and a placeholder
// until one is chosen. It lives for one day, like the computer that holds it.

#include <array>

#include "engine/ui/control.h"
#include "game/computer/database/database_layout.h"
#include "game/records/catalogue_enum.h"
#include "game/records/text_keys.h"

namespace engine {
class Button;
class Label;
class Resources;
}  // namespace engine

namespace xenopsy {

class DamagesSection;
class RacesSection;
class SkinsSection;

namespace keys {
inline const TextKey DATABASE_RACES{"DATABASE_RACES"};
inline const TextKey DATABASE_SKINS{"DATABASE_SKINS"};
inline const TextKey DATABASE_DAMAGES{"DATABASE_DAMAGES"};
inline const TextKey DATABASE_ORGANS{"DATABASE_ORGANS"};
inline const TextKey DATABASE_PLACEHOLDER{"DATABASE_PLACEHOLDER"};
inline const TextKey DATABASE_ORGAN_HINT{"DATABASE_ORGAN_HINT"};
}  // namespace keys

class Datapad : public engine::Control {
public:
    XENOPSY_ENUM(TABS, NONE, RACES, SKINS, ORGANS, DAMAGES)

    static constexpr const char* NODE_NAME = "Database";
    // The first day the organ diagram shows its hint and arrows.
    static constexpr int ORGAN_HINT_DAY = 6;

    Datapad(const DatabaseLayout& layout, engine::Resources* resources);

    TABS current_tab = TABS::NONE;
    // Shows the section of `current_tab` alone, its button alone pressed.
    void show_section();
    void _on_section_pressed(TABS tab);

    engine::Button* get_section_button(TABS tab) const { return buttons_[size_t(tab)]; }
    engine::Control* get_section(TABS tab) const { return sections_[size_t(tab)]; }
    RacesSection& get_races() const { return *races_; }
    SkinsSection& get_skins() const { return *skins_; }
    DamagesSection& get_damages() const { return *damages_; }
    engine::Label& get_placeholder() const { return *placeholder_; }

    void enter_tree() override;
    void ready() override;

private:
    void add_section_button(TABS tab, const char* name, const TextKey& title);
    engine::Control* build_organs();
    void _unlock_sections();

    DatabaseLayout layout_;
    engine::Resources* resources_;
    std::array<engine::Button*, 5> buttons_{};
    std::array<engine::Control*, 5> sections_{};
    RacesSection* races_;
    SkinsSection* skins_;
    DamagesSection* damages_;
    engine::Label* placeholder_;
    bool built_ = false;
};

}  // namespace xenopsy
