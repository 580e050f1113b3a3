#pragma once
// What a rule demands. Its enumerations are offset from the catalogue's DISPOSAL and
// DESTINATIONS (NONE and ANY come first), so the two only ever meet through names.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct RuleActionParams {
    XENOPSY_ENUM(ACTIONS, CLEANING, DISPOSAL, DESTINATION)
    XENOPSY_ENUM(CLEANING_TYPES, NONE, ANY, MANDATORY, FORBIDDEN)
    XENOPSY_ENUM(DISPOSAL_TYPES, NONE, ANY, CREMATION, BURIAL, CRYONICS, NO_CREMATION, NO_BURIAL, NO_CRYONICS)
    XENOPSY_ENUM(DESTINATION_TYPES, NONE, ANY, KEEP, DISPOSITION, INVESTIGATION)

    CLEANING_TYPES cleaning = CLEANING_TYPES::NONE;
    DISPOSAL_TYPES disposal = DISPOSAL_TYPES::NONE;
    // Where what the condition singles out must go.
    DESTINATION_TYPES destination = DESTINATION_TYPES::NONE;
};

}  // namespace xenopsy
