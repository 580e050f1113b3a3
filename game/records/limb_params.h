#pragma once
// A limb slot of a body. The record also stands as the resource of a loose severed
// limb lying in the item tray, which shows its picture and member name.

#include <string>

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct LimbParams {
    XENOPSY_ENUM(LIMBS, NONE, TORSO_1, HEAD_1, HEAD_2, ARM_1, ARM_2, LEG_1, LEG_2, TAIL_1, APPENDAGE_1, APPENDAGE_2,
                 LEG_3, TORSO_2, TORSO_3)
    XENOPSY_ENUM(TYPES, NONE, TORSO, HEAD, ARM, LEG, TAIL, WING, APPENDAGE, HORN)

    std::string image;
    LIMBS limb = LIMBS::NONE;
    TYPES type = TYPES::NONE;

    // "1st TORSO" … "1st TAIL" for the first eight slots, the member name otherwise.
    std::string str_name() const;
};

}  // namespace xenopsy
