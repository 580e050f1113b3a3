/*
 * Turns harm records into the texts that name them and draws a random harm for a limb. Each
 * str_name override builds its text from the record's own fields, and goes to the catalogue's
 * translator where a damage is named. The random draw picks from the list that drawable_damages
 * builds, so both agree on which harms are allowed.
 */
#include "game/records/damaged.h"

#include <algorithm>

#include "game/records/catalogue.h"
#include "game/records/damage_params.h"
#include "game/records/text_keys.h"

namespace xenopsy {

std::string Damaged::str_reason(const Translator& tr) const {
    switch (why_not) {
        case REASONS::NONE:
            return "NONE";
        case REASONS::NON_VITAL_NON_LETHAL:
            return tr(keys::NON_VITAL_NON_LETHAL);
        case REASONS::RESISTANCE:
            return tr(keys::RESISTANCE_REASON);
        case REASONS::TIME_YOUNGER:
            return tr(keys::TIME_YOUNGER);
        case REASONS::NON_VITAL_NOT_REQUIRED:
            return tr(keys::NON_VITAL_NOT_REQUIRED);
        case REASONS::DUPLICATE:
            return tr(keys::DUPLICATE_REASON);
        case REASONS::CONDITION:
            return tr(keys::CONDITION_REASON);
        case REASONS::MISSED:
            return tr(keys::MISSED_REASON);
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler can
    // warn when a new reason has no text.
    return "NONE";
}

std::string DamagedLimbs::str_name(const Catalogue& data) const {
    return data.get_limb(limb) + FINDING_SEPARATOR + damage_display_name(damage, data.tr);
}

std::vector<DamageTypes::TYPES> DamagedLimbs::drawable_damages(const std::vector<DamageTypes::TYPES>& resisted) {
    using T = DamageTypes::TYPES;
    std::vector<T> drawable;
    for (T type : enum_members<T>())
        if (type != T::NONE && type != T::CORRODED && type != T::DISINTEGRATED &&
            std::find(resisted.begin(), resisted.end(), type) == resisted.end())
            drawable.push_back(type);
    return drawable;
}

DamageTypes::TYPES DamagedLimbs::set_random_damage(engine::Random& random,
                                                   const std::vector<DamageTypes::TYPES>& resisted) {
    const std::vector<DamageTypes::TYPES> drawable = drawable_damages(resisted);
    // The list is empty when the resisted harms cover every drawable one; leaving here keeps
    // pick_index from being asked for an index into an empty list.
    if (drawable.empty()) return DamageTypes::TYPES::NONE;
    return drawable[static_cast<std::size_t>(random.pick_index(drawable))];
}

std::string DamagedOrgans::str_name(const Catalogue& data) const {
    // The disease wins when both are set, and it shows its member name as it is, while a damage
    // goes through the translator.
    const bool diseased = disease != DiseaseTypes::TYPES::NONE;
    if (!diseased && damage == DamageTypes::TYPES::NONE) return "ERROR!";
    const std::string place = organ_name_upper(organ) + "(" + std::to_string(number) + ")" + FINDING_SEPARATOR;
    return place + (diseased ? std::string(enum_name(disease)) : damage_display_name(damage, data.tr));
}

std::string DamagedLiquids::str_name(const Catalogue&) const { return std::string(enum_name(liquid)); }

}  // namespace xenopsy
