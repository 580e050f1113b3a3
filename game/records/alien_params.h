#pragma once
// A species: its look, its skin, its limbs and the organs inside each limb. Bodies on
// the table are built from it, and its vital limbs tell where a harm kills.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/organ_params.h"
#include "game/records/skin_params.h"

namespace xenopsy {

struct AlienParams {
    XENOPSY_ENUM(RACES, NONE, CYTHERON, DELTARI, DROQEEN, FARNUX, KRELLID, MYRAAKI, NARL, NYDRAX, OBRANII, PROXXID,
                 QUANTARI, SYNKRELL, TOLLVEK, TRELEGOR, V8RILLI, VELINOR, VURNAXI, WORRAK, XELVAX, ZATHORN)
    XENOPSY_ENUM(COLOR, NONE, RED, GREEN, BLUE, GRAY, YELLOW)
    XENOPSY_ENUM(HEIGHT, NONE, SHORT, MEDIUM, LONG)

    std::string photo;
    // Path of the body layout the species' body is built from.
    std::string scene;
    RACES race = RACES::NONE;
    COLOR color = COLOR::NONE;
    HEIGHT height = HEIGHT::NONE;
    SkinParams::SKINS skin = SkinParams::SKINS::NONE;
    // Minimum and maximum age in years.
    std::pair<int, int> lifespan{0, 0};
    std::vector<OrganSet> organs;
    std::vector<LimbParams::LIMBS> limbs;

    std::string str_name() const { return std::string(enum_name(race)); }
    // Limbs holding at least one vital organ of `organ_table`, once each, in organ-set order.
    std::vector<LimbParams::LIMBS> get_vital_limbs(const std::map<OrganParams::TYPES, OrganParams>& organ_table) const;
    int get_limb_amount() const { return static_cast<int>(limbs.size()); }
};

}  // namespace xenopsy
