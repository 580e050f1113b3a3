#pragma once
// What the rules in force demand of one body: one slot for cleaning, one for disposal,
// a destination per item type and per organ condition, one for the item a rule names,
// and destinations per organ type and per disease that rules add as they reach them.
// A slot holds nothing until a rule fills it, and is never overwritten after.

#include <map>
#include <optional>

#include "game/records/harm_types.h"
#include "game/records/item_params.h"
#include "game/records/organ_params.h"
#include "game/records/rule_action_params.h"

namespace xenopsy {

struct ActionTable {
    using Destination = std::optional<RuleActionParams::DESTINATION_TYPES>;

    ActionTable();

    std::optional<RuleActionParams::CLEANING_TYPES> cleaning;
    std::optional<RuleActionParams::DISPOSAL_TYPES> disposal;
    // Keyed FILE to IMMORTALITY, every key present from the start.
    std::map<ItemParams::TYPES, Destination> item;
    // Keyed HEALTHY to FAILED, every key present from the start.
    std::map<OrganParams::CONDITIONS, Destination> organ;
    Destination spec_item;
    // Only filled entries; they never make the table incomplete.
    std::map<OrganParams::TYPES, RuleActionParams::DESTINATION_TYPES> spec_organ_types;
    std::map<DiseaseTypes::TYPES, RuleActionParams::DESTINATION_TYPES> spec_organ_diseases;
    // For a quest's table: true until the quest's rule is found to apply.
    bool is_null = true;

    // Every slot but the two maps holds a value.
    bool is_complete() const;
    bool any_item_or_organ_slot_empty() const;
};

}  // namespace xenopsy
