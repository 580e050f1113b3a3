// What the rules read of the level screen: the body on the table and what lies
// around it, and the rules in force today.
#include "engine/core/scene_tree.h"
#include "game/body/item.h"
#include "game/body/object_place.h"
#include "game/body/organ.h"
#include "game/screens/level_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/tools/tag.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

// An object in none of the three places yields nullopt, which keeps "not put anywhere" distinct
// from a real destination.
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

// Collects the table anew on each call by walking the tree's groups, so the result is a picture of
// this moment. The screen has to be inside a tree, since get_tree() is dereferenced unchecked.
BodyOnTable LevelScreen::read_table() const {
    BodyOnTable on_table;
    engine::SceneTree& tree = *get_tree();
    on_table.case_file = CASE.get();
    on_table.body = get_current_body();
    if (on_table.body) {
        // The colour stays at its default when there is no body or its alien is not listed in
        // ALIENS.
        const auto& aliens = Data::of(*this).ALIENS;
        if (const auto alien = aliens.find(on_table.body->alien); alien != aliens.end())
            on_table.color = alien->second.color;
    }
    for (engine::Node* node : tree.get_nodes_in_group("items"))
        if (const auto* item = dynamic_cast<const Item*>(node))
            on_table.items.push_back({item->get_item_record(), destination_of(*item)});
    // An organ without a resource is still listed, with type NONE, so that its damage, disease and
    // place are not lost.
    for (engine::Node* node : tree.get_nodes_in_group("organs"))
        if (const auto* organ = dynamic_cast<const Organ*>(node))
            on_table.organs.push_back({organ->resource ? organ->resource->type : OrganParams::TYPES::NONE,
                                       {organ->damage, organ->disease, organ->condition, destination_of(*organ)}});
    if (MANAGER && MANAGER->ANSWERS) on_table.answers = *MANAGER->ANSWERS;
    // An identity the day gave in advance is right by definition.
    const auto& preset = level ? level->report : nullptr;
    // Reads the answers copied just above, so that copy has to come first. A preset identity that
    // is unset does not count, even when the answer is unset too and the two would compare equal.
    on_table.identity_preset = preset && preset->identity && preset->identity == on_table.answers.identity;
    on_table.is_cleaned = is_cleaned;
    // Counts the whole group with no cast, so any node that joins "cleanable" adds to the dirt.
    on_table.dirt_left = int(tree.get_nodes_in_group("cleanable").size());
    for (engine::Node* node : tree.get_nodes_in_group(Tag::GROUP))
        if (const auto* tag = dynamic_cast<const Tag*>(node)) on_table.tags.push_back(tag->target);
    return on_table;
}

RuleBook LevelScreen::rule_book() const {
    // Static, so a reference to it stays good after the call returns. It stands in as an empty
    // list when there is no current day.
    static const Rules no_requests;
    const GameManager& manager = GameManager::of(*this);
    return {manager.CURRENT_DAY, manager, current_day ? current_day->requests : no_requests};
}

}  // namespace xenopsy
