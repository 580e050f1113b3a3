/*
 * Picks out the limbs whose organ sets hold something vital, judged by the organ table passed in.
 */
#include "game/records/alien_params.h"

#include <algorithm>

namespace xenopsy {

std::vector<LimbParams::LIMBS> AlienParams::get_vital_limbs(
    const std::map<OrganParams::TYPES, OrganParams>& organ_table) const {
    std::vector<LimbParams::LIMBS> vital;
    for (const OrganSet& set : organs) {
        const bool holds_vital = std::any_of(set.organs.begin(), set.organs.end(), [&](OrganParams::TYPES type) {
            const auto organ = organ_table.find(type);
            // An organ type missing from the table counts as not vital.
            return organ != organ_table.end() && organ->second.vital;
        });
        // Several sets may name the same limb.
        if (holds_vital && std::find(vital.begin(), vital.end(), set.limb) == vital.end()) vital.push_back(set.limb);
    }
    return vital;
}

}  // namespace xenopsy
