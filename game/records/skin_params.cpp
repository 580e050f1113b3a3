/*
 * Answers whether a skin resists a damage by searching its list.
 */
#include "game/records/skin_params.h"

#include <algorithm>

namespace xenopsy {

bool SkinParams::resists(DamageTypes::TYPES damage) const {
    return std::find(resist.begin(), resist.end(), damage) != resist.end();
}

}  // namespace xenopsy
