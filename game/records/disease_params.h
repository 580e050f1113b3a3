#pragma once
// A disease of organs: the damage it follows (when the body did not resist it) and
// what it does to a body substance. The database's disease page is its display texts.

#include <string>
#include <vector>

#include "game/records/harm_types.h"
#include "game/records/liquid_params.h"
#include "game/records/organ_params.h"
#include "game/records/sub_change_params.h"
#include "game/records/translator.h"

namespace xenopsy {

struct DiseaseParams : DiseaseTypes {
    TYPES type = TYPES::NONE;
    std::string shader;
    DamageTypes::TYPES condition = DamageTypes::TYPES::NONE;
    SubChangeParams::TYPES sub_changed = SubChangeParams::TYPES::NONE;
    TARGET target = TARGET::ONE_SUB;
    // The organ kinds it can strike; bodies are authored against them.
    std::vector<OrganParams::TYPES> strikes;
    // The substance it changes, when it changes one.
    LiquidParams::TYPES liquid = LiquidParams::TYPES::None;
    // Set at run time, never by content.
    bool visibility = false;

    // Display texts of the disease page
    std::string str_name() const;
    std::string str_visible(const Translator& tr) const;
    std::string str_condition(const Translator& tr) const;
    std::string str_target() const;
    std::string str_affect() const;

    bool can_strike(OrganParams::TYPES organ) const;
};

}  // namespace xenopsy
