/*
 * Turns a limb slot into its readable label, with an ordinal in front for eight of the slots.
 */
#include "game/records/limb_params.h"

namespace xenopsy {

std::string LimbParams::str_name() const {
    switch (limb) {
        case LIMBS::TORSO_1:
            return "1st TORSO";
        case LIMBS::HEAD_1:
            return "1st HEAD";
        case LIMBS::HEAD_2:
            return "2nd HEAD";
        case LIMBS::ARM_1:
            return "1st ARM";
        case LIMBS::ARM_2:
            return "2nd ARM";
        case LIMBS::LEG_1:
            return "1st LEG";
        case LIMBS::LEG_2:
            return "2nd LEG";
        case LIMBS::TAIL_1:
            return "1st TAIL";
        // NONE, the appendages, the third leg and the later torsos land here, so LEG_3 reads
        // "LEG_3".
        default:
            return std::string(enum_name(limb));
    }
}

}  // namespace xenopsy
