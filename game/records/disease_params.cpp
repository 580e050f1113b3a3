/*
 * Builds the texts of the disease page from a disease's fields and tells whether it can strike an
 * organ kind. The name and the target and effect texts are fixed English; the visibility and
 * condition texts go through the translator.
 */
#include "game/records/disease_params.h"

#include <algorithm>

#include "game/records/damage_params.h"
#include "game/records/text_keys.h"

namespace xenopsy {

std::string DiseaseParams::str_name() const { return std::string(enum_name(type)); }

std::string DiseaseParams::str_visible(const Translator& tr) const { return yes_no(visibility, tr); }

std::string DiseaseParams::str_condition(const Translator& tr) const {
    // With no damage to follow there is nothing to name, so the two-line text with the yellow
    // damage name is skipped.
    if (condition == DamageTypes::TYPES::NONE) return tr(keys::NO_CONDITION);
    return tr(keys::BODY_WAS) + " [color=yellow]" + damage_display_name(condition, tr) + "[/color] &\n" +
           tr(keys::NOT_RESISTANT);
}

std::string DiseaseParams::str_target() const { return target == TARGET::NONE ? "NO AFFECT" : "1 SUBSTANCE"; }

std::string DiseaseParams::str_affect() const {
    using SUB = SubChangeParams::TYPES;
    // Chosen by sub_changed alone; target has its own text and is not consulted.
    switch (sub_changed) {
        case SUB::NONE:
            return "NO AFFECT";
        case SUB::SUB_0:
            return "❌ SUBSTANCE";
        case SUB::SUB_LESS_NORM:
            return "🔽 SUBSTANCE";
        case SUB::SUB_MORE_NORM:
            return "🔼 SUBSTANCE";
        case SUB::HARM_ADDED:
            return "➕ HARMFUL SUBSTANCE";
        case SUB::SAFE_ADDED:
            return "➕ NEUTRAL SUBSTANCE";
    }
    return "NO AFFECT";
}

bool DiseaseParams::can_strike(OrganParams::TYPES organ) const {
    // An empty strikes list matches no organ.
    return std::find(strikes.begin(), strikes.end(), organ) != strikes.end();
}

}  // namespace xenopsy
