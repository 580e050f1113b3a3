#pragma once
// The random feature and job tag a body gives itself at assembly, which the case
// drawn for it must show.

#include "game/records/case_params.h"
#include "game/records/feature_params.h"
#include "game/records/limb_params.h"

namespace xenopsy {

// The random feature and job tag a body gives itself at assembly.
struct BodyChoices {
    FeatureParams::TYPES r_feature = FeatureParams::TYPES::NONE;
    LimbParams::LIMBS r_limb = LimbParams::LIMBS::NONE;
    CaseParams::OCCUPATIONS r_occup = CaseParams::OCCUPATIONS::NONE;
};

}  // namespace xenopsy
