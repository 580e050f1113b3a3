#pragma once
// A skin kind: what the database shows of it, and the damages it resists. A resisted
// damage does not kill, which is what the player reasons from.

#include <string>
#include <vector>

#include "game/records/harm_types.h"

namespace xenopsy {

struct SkinParams {
    XENOPSY_ENUM(SKINS, NONE, FIBER, ROCK, FUR, METAL, CHITIN, CRYSTAL, SLIME, BARK, SYNTHETIC)

    std::string shader;
    SKINS skin = SKINS::NONE;
    std::string desc;
    std::vector<DamageTypes::TYPES> resist;

    std::string str_name() const { return std::string(enum_name(skin)); }
    bool resists(DamageTypes::TYPES damage) const;
};

}  // namespace xenopsy
