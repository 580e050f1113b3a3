/*
 * Builds a circular joint area that marks itself joined when the click area of the limb it
 * attaches to enters it, ignoring other areas.
 */
#include "game/body/joint.h"

#include "game/body/limb.h"

namespace xenopsy {

Joint::Joint(LimbParams::LIMBS joins_to, float radius) : engine::Area2D("Joint"), joins_to(joins_to) {
    add_shape(engine::Shape2D::circle(radius));
    area_entered.connect(this, [this](engine::Area2D* other) {
        auto* limb = other && other->get_name() == "Area" ? dynamic_cast<Limb*>(other->get_parent()) : nullptr;
        if (limb && limb->limb == this->joins_to) joined = true;
    });
}

}  // namespace xenopsy
