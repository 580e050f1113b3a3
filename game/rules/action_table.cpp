/*
 * Creates an empty slot for each item type and organ condition but NONE, so that scanning the maps
 * for empty slots also finds those no rule reached.
 */
#include "game/rules/action_table.h"

#include <algorithm>

namespace xenopsy {

ActionTable::ActionTable() {
    // Indexing the map is what inserts the empty slot.
    for (auto type : enum_members<ItemParams::TYPES>())
        if (type != ItemParams::TYPES::NONE) item[type];
    for (auto condition : enum_members<OrganParams::CONDITIONS>())
        if (condition != OrganParams::CONDITIONS::NONE) organ[condition];
}

bool ActionTable::any_item_or_organ_slot_empty() const {
    const auto empty = [](const auto& slot) { return !slot.second; };
    return std::any_of(item.begin(), item.end(), empty) || std::any_of(organ.begin(), organ.end(), empty);
}

bool ActionTable::is_complete() const { return cleaning && disposal && spec_item && !any_item_or_organ_slot_empty(); }

}  // namespace xenopsy
