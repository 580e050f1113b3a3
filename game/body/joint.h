#pragma once
// A joint area of a limb: where it attaches to another limb, whose click area
// overlaps it while the two are joined.

#include "engine/physics/area2d.h"
#include "game/records/limb_params.h"

namespace xenopsy {

class Joint : public engine::Area2D {
public:
    Joint(LimbParams::LIMBS joins_to, float radius);
    LimbParams::LIMBS joins_to;
    bool joined = true;
};

}  // namespace xenopsy
