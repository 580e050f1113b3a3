#pragma once
// How a body substance changed: gone, below or above normal, or something harmful or
// neutral added. Read by substance findings and by diseases.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct SubChangeParams {
    XENOPSY_ENUM(TYPES, NONE, SUB_0, SUB_LESS_NORM, SUB_MORE_NORM, HARM_ADDED, SAFE_ADDED)
};

}  // namespace xenopsy
