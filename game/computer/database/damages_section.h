#pragma once
// The database's harms, in catalogue order, and from the day diseases are taught
// the diseases under them, by name. The one pressed shows whether it can be seen,
// when it kills (from the second day), what it reaches and what it does there.

#include <vector>

#include "engine/ui/control.h"
#include "game/computer/database/database_layout.h"
#include "game/records/text_keys.h"

namespace engine {
class Button;
class Label;
class Resources;
class RichTextLabel;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

struct DamageParams;
struct DiseaseParams;

namespace keys {
inline const TextKey DATABASE_TOOLTIP_2{"DATABASE_TOOLTIP_2"};
inline const TextKey DATABASE_PICK_DAMAGE{"DATABASE_PICK_DAMAGE"};
inline const TextKey DATABASE_VISIBLE{"DATABASE_VISIBLE"};
inline const TextKey DATABASE_CONDITION{"DATABASE_CONDITION"};
inline const TextKey DATABASE_TARGET{"DATABASE_TARGET"};
inline const TextKey DATABASE_AFFECT{"DATABASE_AFFECT"};
inline const TextKey DATABASE_DISEASES{"DATABASE_DISEASES"};
}  // namespace keys

class DamagesSection : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "DamagesSection";
    static constexpr const char* GROUP = "damage_btns";
    // The first day a harm's lethality shows, and the first day diseases are listed.
    static constexpr int CONDITION_DAY = 1;
    static constexpr int DISEASES_DAY = 11;

    DamagesSection(const DatabaseLayout& layout, engine::Resources* resources);

    void show_damage_data(engine::Button& button, const DamageParams& damage);
    void show_damage_data(engine::Button& button, const DiseaseParams& disease);
    std::vector<engine::Button*> get_buttons() const;
    engine::Control& get_details() const { return *details_; }
    bool is_condition_shown() const;

    void enter_tree() override;

private:
    void show_detail(engine::Button& button, bool condition_from_today);
    void set_condition_shown();

    DatabaseLayout layout_;
    engine::VBoxContainer* list_;
    engine::Label* no_data_;
    engine::Control* details_;
    engine::Label* name_;
    engine::Label* visible_;
    engine::RichTextLabel* condition_;
    engine::RichTextLabel* target_;
    engine::Label* affect_;
    bool built_ = false;
};

}  // namespace xenopsy
