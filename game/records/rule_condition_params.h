#pragma once
// When a rule applies. A field at its none value imposes nothing; every other field
// must hold together with the rest, so a condition of none values applies to every body.

#include <memory>
#include <string>

#include "game/records/alien_params.h"
#include "game/records/case_params.h"
#include "game/records/catalogue_enum.h"
#include "game/records/damaged.h"
#include "game/records/feature_params.h"
#include "game/records/harm_types.h"
#include "game/records/item_params.h"
#include "game/records/organ_params.h"

namespace xenopsy {

struct RuleConditionParams {
    // The condition kinds, as the protocols name them.
    XENOPSY_ENUM(CONDITIONS, OCCUPATION, NAME, FEATURE, RACE, COLOR, DAMAGE, DISEASE, DAMAGE_TIME, ORGAN_TYPE,
                 ORGAN_CONDITION, ITEM_TYPE, ITEM)

    CaseParams::OCCUPATIONS occupation = CaseParams::OCCUPATIONS::NONE;
    // Found inside the case file's name, capitals as written.
    std::string body_name;
    FeatureParams::TYPES feature = FeatureParams::TYPES::NONE;
    AlienParams::RACES race = AlienParams::RACES::NONE;
    AlienParams::COLOR color = AlienParams::COLOR::NONE;
    DamageTypes::TYPES damage = DamageTypes::TYPES::NONE;
    DiseaseTypes::TYPES disease = DiseaseTypes::TYPES::NONE;
    // At most this long ago; LESS_DAY is the none value, so no rule can ask for less.
    Damaged::TIME damage_time = Damaged::TIME::LESS_DAY;
    OrganParams::TYPES organ_type = OrganParams::TYPES::NONE;
    OrganParams::CONDITIONS organ_condition = OrganParams::CONDITIONS::NONE;
    ItemParams::TYPES item_type = ItemParams::TYPES::NONE;
    // The catalogue's record; null for none.
    std::shared_ptr<const ItemParams> item;
};

}  // namespace xenopsy
