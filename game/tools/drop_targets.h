#pragma once
// The looks a drop zone can carry; which one a zone wears is the layout's choice.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct DropTargets {
    XENOPSY_ENUM(TARGETS, FAMILY, POLICE, INSTITUTE, TRASH)
};

}  // namespace xenopsy
