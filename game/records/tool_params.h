#pragma once
// The desk tools, as a day locks them. Same members and order as DataEnums::TOOLS.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct ToolParams {
    XENOPSY_ENUM(TYPES, LIQUID, DAMAGE, AUTOPSY, EXTRACT, TIME, CLEAN, DISPLAY, TAGS)
};

}  // namespace xenopsy
