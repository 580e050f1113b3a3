/*
 * Builds save data from fixed numbers, with no clock or randomness, so two calls with the same
 * arguments give equal content in separate objects. `playthrough()` makes one snapshot a day
 * through `snapshot()`, which in turn makes one result a body through `result()`. The item table
 * has to be built first, and it must hold both ids from `items()`, because `snapshot()` looks them
 * up with `at()`, which throws for a missing key.
 */
#pragma once
// A playthrough with a value in every field a save keeps: for the save file's tests
// and its benchmark.

#include <memory>
#include <string>

#include "game/records/save_data.h"

namespace save_fixture {

using namespace xenopsy;

inline ItemTable items() {
    ItemTable table;
    for (const char* id : {"memo_file", "old_chip"}) {
        auto item = std::make_shared<ItemParams>();
        item->id = id;
        item->name = id;
        item->type = ItemParams::TYPES::FILE;
        table[id] = item;
    }
    return table;
}

// Day `level`'s result, with a cause of each kind in turn and a non-default in every field.
inline std::shared_ptr<DayProgress> result(int level) {
    auto r = std::make_shared<DayProgress>();
    r->CURRENT_LEVEL = level;
    auto c = std::make_shared<CaseParams>();
    c->race = AlienParams::RACES::CYTHERON;
    c->name = "Ilo Vask " + std::to_string(level);
    c->age = 40 + level;
    c->occupation = CaseParams::OCCUPATIONS::POLICE;
    c->lost_date = 3;
    c->feature = FeatureParams::TYPES(1);
    c->feature_limb = LimbParams::LIMBS(2);
    c->features = {FeatureParams::TYPES(1), FeatureParams::TYPES(2)};
    r->IDENTITY_ANSWER = c;
    // True for even levels, so neighbouring bodies differ.
    r->IDENTITY = level % 2 == 0;
    std::shared_ptr<Damaged> cause;
    // The remainder picks the kind of cause: 0 a limb, 1 an organ, 2 a liquid. The default of
    // three bodies therefore covers all three.
    if (level % 3 == 0) {
        auto limb = std::make_shared<DamagedLimbs>();
        limb->limb = LimbParams::LIMBS(3);
        limb->damage = DamageTypes::TYPES(2);
        limb->indirect_cause = true;
        cause = limb;
    } else if (level % 3 == 1) {
        auto organ = std::make_shared<DamagedOrgans>();
        organ->organ = OrganParams::TYPES(2);
        organ->number = 2;
        organ->disease = DiseaseTypes::TYPES(1);
        organ->damage = DamageTypes::TYPES(1);
        cause = organ;
    } else {
        auto liquid = std::make_shared<DamagedLiquids>();
        liquid->liquid = LiquidParams::TYPES(1);
        liquid->damage = SubChangeParams::TYPES(1);
        cause = liquid;
    }
    // Set through the base pointer after the branches, since these fields are common to all three
    // kinds.
    cause->how_long = Damaged::TIME::TWO_DAYS;
    cause->is_cause = true;
    cause->why_not = Damaged::REASONS::RESISTANCE;
    r->CAUSE_ANSWER = cause;
    // Levels 0, 1 and 2 give -1, 0 and 1, so the three verdicts also appear within three bodies.
    r->CAUSE = level % 3 - 1;
    r->CLEANING_ANSWER = DayProgress::NOT_CLEANED;
    r->CLEANING = true;
    r->DISPOSAL_ANSWER = DataEnums::DISPOSAL::CRYONICS;
    r->DISPOSAL = true;
    r->ITEM_DESTINATION_ANSWER[ItemParams::TYPES::ARTIFACT][1] = DataEnums::DESTINATIONS::OBSERVATION;
    r->ITEM_DESTINATION[ItemParams::TYPES::ARTIFACT][1] = false;
    OrganEntry entry;
    entry.damage = {DamageTypes::TYPES(1)};
    entry.disease = {DiseaseTypes::TYPES(2)};
    entry.condition = OrganParams::CONDITIONS(1);
    entry.destination = DataEnums::DESTINATIONS::DISPOSITION;
    r->ORGAN_COND_DESTINATION_ANSWER[OrganParams::TYPES(1)][0] = entry;
    // An entry left at its defaults beside a filled one. It gets no verdict below, so the answers
    // and the verdicts differ in size.
    r->ORGAN_COND_DESTINATION_ANSWER[OrganParams::TYPES(1)][1] = OrganEntry{};
    r->ORGAN_COND_DESTINATION[OrganParams::TYPES(1)][0] = true;
    return r;
}

inline std::shared_ptr<Progress> snapshot(int day, const ItemTable& table, int bodies = 3) {
    auto s = std::make_shared<Progress>();
    s->CURRENT_DAY = day;
    // Day 1 gives -150, day 2 gives -50 and day 3 gives 50, so both signs occur from three days
    // on.
    s->CREDITS = -250 + 100 * day;
    for (int level = 0; level < bodies; ++level) s->DAY_PROGRESS[level] = result(level);
    s->ENDING = {{"spouse", 1}, {"player", 7}, {"corp", 10}, {"world", 13}};
    // The items are copied by value, so a later change to the table does not reach the snapshot.
    // The key is the day just closed, one below the snapshot's own.
    s->FILES[day - 1] = {*table.at("memo_file"), *table.at("old_chip")};
    s->VERIFIED_ALIENS = {{1, 2}, {3, 3}};
    s->QUEST_PROGRESS["ARTIFACT"][day - 1] = {{0, true}, {2, false}};
    return s;
}

// `days` snapshots, keyed 1 to days, and settings off their defaults.
inline SaveData playthrough(int days, const ItemTable& table, int bodies = 3) {
    SaveData data;
    // Keys start at 1, as closing day 0 makes snapshot 1. With zero days the progress stays empty
    // and only the settings are filled.
    for (int day = 1; day <= days; ++day) data.progress[day] = snapshot(day, table, bodies);
    data.sound = -12.5;
    data.music = 0;
    data.ambient = -30;
    data.language = "pl";
    return data;
}

}  // namespace save_fixture
