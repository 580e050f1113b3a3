#pragma once
// Enumerations of a rule's condition that the catalogue's display helpers read.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct RuleConditionParams {
    // The condition kinds, as the protocols name them.
    XENOPSY_ENUM(CONDITIONS, OCCUPATION, NAME, FEATURE, RACE, COLOR, DAMAGE, DISEASE, DAMAGE_TIME, ORGAN_TYPE,
                 ORGAN_CONDITION, ITEM_TYPE, ITEM)
};

}  // namespace xenopsy
