#pragma once
// The body on the table, as authored or generated: its species, the harms found on
// it, what it carries and what marks it. The harm records are shared, so a finding
// chosen as the cause is the body's own record wherever it travels.

#include <map>
#include <memory>
#include <vector>

#include "game/records/alien_params.h"
#include "game/records/case_params.h"
#include "game/records/damaged.h"
#include "game/records/feature_params.h"
#include "game/records/item_params.h"
#include "game/records/limb_params.h"

namespace xenopsy {

struct BodyParams {
    AlienParams::RACES alien = AlienParams::RACES::NONE;
    // A SEVERED harm makes its limb missing.
    std::vector<std::shared_ptr<const DamagedLimbs>> damaged_limbs;
    std::vector<std::shared_ptr<const DamagedOrgans>> damaged_organs;
    std::vector<std::shared_ptr<const DamagedLiquids>> damaged_liquids;
    // Severed limbs that arrive loose beside the body, with their own organs.
    std::vector<LimbParams::LIMBS> limbs;
    // An item hidden inside a limb; the records are the catalogue's.
    std::map<LimbParams::LIMBS, std::shared_ptr<const ItemParams>> items_inside;
    // When empty, the body may get one random feature.
    std::map<LimbParams::LIMBS, FeatureParams::TYPES> features;
    // One stain per entry; when empty, the body may get random dirt.
    std::vector<LimbParams::LIMBS> dirt;
    // When NONE, the body may get a random job tag.
    CaseParams::OCCUPATIONS occupation = CaseParams::OCCUPATIONS::NONE;
};

}  // namespace xenopsy
