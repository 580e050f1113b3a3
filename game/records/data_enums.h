#pragma once
// The enumerations the catalogue singleton offers to every screen: toe-tag choices,
// where an organ or item was sent, scanned object kinds, desk tools, story finales.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct DataEnums {
    XENOPSY_ENUM(DISPOSAL, CREMATION, BURIAL, CRYONICS)
    XENOPSY_ENUM(DESTINATIONS, KEEP, DISPOSITION, OBSERVATION)
    XENOPSY_ENUM(OBJECT_TYPES, LIMB, ORGAN, ITEM)
    // Same members and order as ToolParams::TYPES: the two convert by number.
    XENOPSY_ENUM(TOOLS, LIQUID, DAMAGE, AUTOPSY, EXTRACT, TIME, CLEAN, DISPLAY, TAGS)
    XENOPSY_ENUM(FINALES, SPOUSE_KEEP, SPOUSE_REVIVE, SPOUSE_DISABLE, SPOUSE_4, PLAYER_ARREST, PLAYER_DEAD,
                 PLAYER_HAPPY, PLAYER_PAIN, CORP_ARREST, CORP_DEAD, CORP_KEEP, CORP_STRIVE, WORLD_KEEP, WORLD_STOPPED,
                 WORLD_ENEQUITY, WORLD_REVIVED, PLAYER_SPOUSE, CORP_BUNCRUPT, PLAYER_SPOUSE_HAPPY)
};

}  // namespace xenopsy
