#include "game/workday/level_manager.h"

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "game/body/item.h"
#include "game/body/object_place.h"
#include "game/body/organ.h"
#include "game/rules/body_self_check.h"
#include "game/screens/level_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/tools/tag.h"

namespace xenopsy {

namespace {

std::optional<DataEnums::DESTINATIONS> destination_of(const engine::Node& object) {
    switch (object_place(object)) {
        case ObjectPlace::KEEP:
            return DataEnums::DESTINATIONS::KEEP;
        case ObjectPlace::DISPOSITION:
            return DataEnums::DESTINATIONS::DISPOSITION;
        case ObjectPlace::OBSERVATION:
            return DataEnums::DESTINATIONS::OBSERVATION;
        case ObjectPlace::NONE:
            break;
    }
    return std::nullopt;
}

}  // namespace

BodyOnTable LevelManager::read_table(const LevelScreen& level) const {
    BodyOnTable on_table;
    engine::SceneTree& tree = *get_tree();
    on_table.case_file = level.CASE;
    on_table.body = level.get_current_body();
    if (on_table.body) {
        const auto& aliens = Data::of(*this).ALIENS;
        if (const auto alien = aliens.find(on_table.body->alien); alien != aliens.end())
            on_table.color = alien->second.color;
    }
    for (engine::Node* node : tree.get_nodes_in_group("items"))
        if (const auto* item = dynamic_cast<const Item*>(node))
            on_table.items.push_back({item->get_item_record(), destination_of(*item)});
    for (engine::Node* node : tree.get_nodes_in_group("organs"))
        if (const auto* organ = dynamic_cast<const Organ*>(node))
            on_table.organs.push_back({organ->resource ? organ->resource->type : OrganParams::TYPES::NONE,
                                       {organ->damage, organ->disease, organ->condition, destination_of(*organ)}});
    if (ANSWERS) on_table.answers = *ANSWERS;
    const auto& preset = level.level ? level.level->report : nullptr;
    on_table.identity_preset = preset && preset->identity && preset->identity == on_table.answers.identity;
    on_table.is_cleaned = level.is_cleaned;
    on_table.dirt_left = int(tree.get_nodes_in_group("cleanable").size());
    for (engine::Node* node : tree.get_nodes_in_group(Tag::GROUP))
        if (const auto* tag = dynamic_cast<const Tag*>(node)) on_table.tags.push_back(tag->target);
    return on_table;
}

void LevelManager::_on_level_started() {
    std::printf("Level started!\n");
    const LevelScreen* level = LevelScreen::find(*this);
    if (const BodyParams* body = level ? level->get_current_body() : nullptr) print_body_alarms(*body);
}

void LevelManager::_on_level_finished() {
    const LevelScreen* level = LevelScreen::find(*this);
    if (!level) return;
    GameManager& manager = GameManager::of(*this);
    static const Rules no_requests;
    const Rules& requests = level->current_day ? level->current_day->requests : no_requests;
    const RuleBook book{manager.CURRENT_DAY, manager, requests};
    grade(book, read_table(*level), manager.CURRENT_LEVEL, *this, manager.QUEST_PROGRESS);
    manager.DAY_PROGRESS[RESULTS.CURRENT_LEVEL] = std::make_shared<DayProgress>(RESULTS);
}

}  // namespace xenopsy
