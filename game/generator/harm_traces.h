#pragma once
// What a limb harm leaves inside a body by the catalogue's system, so a generated
// body reads like an authored one: its organ damage and disease in the organs it
// reaches (one of them, drawn, where it reaches one), and each disease's change of a
// body substance. A harm the skin resists reaches nothing.

#include "engine/core/random.h"
#include "game/records/body_params.h"
#include "game/records/catalogue.h"

namespace xenopsy {

// Adds to `body` the organ findings and substance changes that `harm`, one of its limb
// harms, leaves; they are as old as the harm.
void leave_harm_traces(BodyParams& body, const DamagedLimbs& harm, const Catalogue& data, engine::Random& random);

}  // namespace xenopsy
