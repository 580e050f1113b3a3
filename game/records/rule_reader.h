#pragma once
// Reads rules and quests from content: members by name, the `item` condition by the id
// of a catalogue item, so a rule holds the catalogue's very record. Every fault is one
// line naming the file and the field.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "game/records/item_params.h"
#include "game/records/quest_params.h"
#include "game/records/rule_params.h"

namespace xenopsy {

using ItemTable = std::map<std::string, std::shared_ptr<const ItemParams>>;

std::shared_ptr<const RuleParams> read_rule(engine::ContentReader& reader, const ItemTable& items);
// A list of rules under `key`; a missing key is a fault only when `required`.
std::vector<std::shared_ptr<const RuleParams>> read_rules(engine::ContentReader& parent, std::string_view key,
                                                          const ItemTable& items, bool required = true);
std::vector<QuestParams> read_quests(engine::ContentReader& parent, std::string_view key, const ItemTable& items);

}  // namespace xenopsy
