/*
 * Turns the fields of a harm record into the texts of its database page. Name, visibility and
 * condition go through the translator, while target and effect are built here as fixed text or
 * member names, the target with [u] tags around the words to stress.
 */
#include "game/records/damage_params.h"

#include "game/records/text_keys.h"

namespace xenopsy {

std::string damage_display_name(DamageTypes::TYPES type, const Translator& tr) { return tr(enum_name(type)); }

std::string yes_no(bool value, const Translator& tr) { return tr(value ? keys::YES : keys::NO); }

std::string DamageParams::str_name(const Translator& tr) const { return damage_display_name(type, tr); }

std::string DamageParams::str_visible(const Translator& tr) const { return yes_no(visibility, tr); }

std::string DamageParams::str_condition(const Translator& tr) const {
    return tr(spread ? keys::DAMAGE_CONDITION_ANY : keys::DAMAGE_CONDITION_VITAL);
}

std::string DamageParams::str_target() const {
    switch (organs_affected) {
        case NUM_ORGANS::NONE:
            return "NO AFFECT";
        case NUM_ORGANS::ZERO_ONE_LIMB:
            return "[u]0-1[/u] ORGAN IN [u]A BODY PART[/u]";
        case NUM_ORGANS::ONE_LIMB:
            return "[u]1[/u] ORGAN IN [u]A BODY PART[/u]";
        case NUM_ORGANS::ONE_BODY:
            return "[u]1[/u] ORGAN IN [u]THE WHOLE BODY[/u]";
        case NUM_ORGANS::ALL_LIMB:
            return "[u]ALL[/u] ORGANS IN [u]A BODY PART[/u]";
        case NUM_ORGANS::ALL_BODY:
            return "[u]ALL[/u] ORGANS IN [u]THE WHOLE BODY[/u]";
    }
    // Reached only if organs_affected holds a number outside the enumeration, which then reads as
    // no effect.
    return "NO AFFECT";
}

std::string DamageParams::str_affect() const {
    // With both fields NONE this line answers with the name of the empty disease, so a harm
    // without effect shows one name and no plus sign.
    if (organ_damaged == TYPES::NONE) return std::string(enum_name(organ_diseased));
    if (organ_diseased == DiseaseTypes::TYPES::NONE) return std::string(enum_name(organ_damaged));
    return std::string(enum_name(organ_damaged)) + " + " + std::string(enum_name(organ_diseased));
}

}  // namespace xenopsy
