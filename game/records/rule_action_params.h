#pragma once
// Enumerations of a rule's action. They are offset from the catalogue's DISPOSAL and
// DESTINATIONS (NONE and ANY come first), so the two only ever meet through names.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct RuleActionParams {
    XENOPSY_ENUM(ACTIONS, CLEANING, DISPOSAL, DESTINATION)
    XENOPSY_ENUM(CLEANING_TYPES, NONE, ANY, MANDATORY, FORBIDDEN)
    XENOPSY_ENUM(DISPOSAL_TYPES, NONE, ANY, CREMATION, BURIAL, CRYONICS, NO_CREMATION, NO_BURIAL, NO_CRYONICS)
    XENOPSY_ENUM(DESTINATION_TYPES, NONE, ANY, KEEP, DISPOSITION, INVESTIGATION)
};

}  // namespace xenopsy
