#pragma once
// A rule's demands meet the catalogue's disposals and places only through their
// names: the rule enumerations start with NONE and ANY, so their numbers differ.

#include <optional>

#include "game/records/data_enums.h"
#include "game/records/rule_action_params.h"

namespace xenopsy {

// The place a destination demand names (INVESTIGATION is the observation zone); none for NONE and ANY.
std::optional<DataEnums::DESTINATIONS> demanded_place(RuleActionParams::DESTINATION_TYPES demand);

// Whether the tag `answer` meets the disposal demand; ANY is met by every tag, NONE by none.
bool disposal_meets(RuleActionParams::DISPOSAL_TYPES demand, DataEnums::DISPOSAL answer);

// Whether an object lying at `place` meets the destination demand; ANY is met anywhere.
bool destination_meets(RuleActionParams::DESTINATION_TYPES demand, std::optional<DataEnums::DESTINATIONS> place);

}  // namespace xenopsy
