#pragma once
// An organ kind. Whether it is vital decides which limbs of a species are vital.

#include <string>
#include <vector>

#include "game/records/catalogue_enum.h"
#include "game/records/limb_params.h"

namespace xenopsy {

struct OrganParams {
    XENOPSY_ENUM(TYPES, NONE, Grolnix, Saproline, Nurocell, Kardon, Pulstrix, Urixel, Vescara, Pancryn, Enzycore,
                 Lympathra, Cerevon, Cordex, Xentra, Heptrix, Klyvra, Chymor, Intralum, Endorlin, Splora, Fluxwell)
    // The state of an organ on the table, also a rule condition.
    XENOPSY_ENUM(CONDITIONS, NONE, HEALTHY, DAMAGED, DISEASED, FAILED)

    TYPES type = TYPES::NONE;
    bool vital = false;
    std::string image;
    std::string organ_icon;

    // The member name in capitals ("GROLNIX").
    std::string str_name() const;
};

// The organ kind's member name in capitals; shared by organ records and organ findings.
std::string organ_name_upper(OrganParams::TYPES type);

// The organs of one limb of a species, in slot order.
struct OrganSet {
    LimbParams::LIMBS limb = LimbParams::LIMBS::NONE;
    std::vector<OrganParams::TYPES> organs;
};

}  // namespace xenopsy
