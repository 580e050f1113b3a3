#pragma once
// Enumerations of the harm records of a body that the catalogue's display helpers read.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct Damaged {
    // Time since the harm happened; larger means longer ago.
    XENOPSY_ENUM(TIME, LESS_DAY, ONE_DAY, TWO_DAYS, THREE_DAYS, MORE_THREE_DAYS)
};

}  // namespace xenopsy
