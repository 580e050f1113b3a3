#pragma once
// Damages name the disease they cause and diseases name the damage they follow, so
// both enumerations live here, in bases the two records inherit them from.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct DamageTypes {
    XENOPSY_ENUM(TYPES, NONE, BURNED, CORRODED, DISINTEGRATED, ELECTROCUTED, FROSTBITTEN, IMPACTED, IMPLANTED, INFECTED,
                 LASER_SHOT, LASER_STABBED, METAL_SHOT, METAL_STABBED, PARASITED, POISONED, PULSED, RADIATED, SEVERED)
    // How many organs a damage reaches, and where.
    XENOPSY_ENUM(NUM_ORGANS, NONE, ZERO_ONE_LIMB, ONE_LIMB, ONE_BODY, ALL_LIMB, ALL_BODY)
};

struct DiseaseTypes {
    XENOPSY_ENUM(TYPES, NONE, NEURACIS, ZYMOTOX, HEPNEXIS, INTROLIS, OSCENICA, SPLEXA, DREPHORIA, NOCTYMA, PULMORAK,
                 CARDRYZE, MORBEXIS, THERMALAE, VIRELLUS)
    // How many substances a disease changes.
    XENOPSY_ENUM(TARGET, NONE, ONE_SUB)
};

}  // namespace xenopsy
