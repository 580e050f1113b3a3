#pragma once
// A distinctive feature on a limb (mole, scar, tattoo …), drawn on the body and named
// on case cards.

#include <string>

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct FeatureParams {
    XENOPSY_ENUM(TYPES, NONE, MOLE, SCAR, PEARCING, TATTOO, BARCODE, IMPLANT)

    // Always the member name of `type`; the loader sets it.
    std::string name;
    TYPES type = TYPES::NONE;
    std::string shader;

    std::string str_name() const { return std::string(enum_name(type)); }
};

}  // namespace xenopsy
