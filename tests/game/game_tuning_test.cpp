/*
 * Checks how the rent for a day is looked up and how a game.json document becomes a GameTuning.
 * The loader tests start from complete_document(), which parses without a fault, and pass it
 * through parse(), which fills the tuning and the fault log given to it. One test reads values
 * back from the untouched document; the other breaks many fields at once and compares the names in
 * the log with the fields it broke. Both loader tests depend on a bad field never stopping the
 * rest from loading.
 */
#include "game/records/game_tuning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/records/game_tuning_loader.h"

using namespace xenopsy;

namespace {

// A complete game.json, with fields replaced or dropped by the test.
nlohmann::ordered_json complete_document() {
    nlohmann::ordered_json tabs = nlohmann::ordered_json::object();
    // Taking the keys from main_tab_keys() keeps the document complete when a tab is added, since
    // a missing tab counts as a fault.
    for (const auto& key : main_tab_keys()) tabs[key] = 1;
    // An ordered_json keeps its keys as written. That matters for cryo_price, whose days stand as
    // 0, 7, 3 and are expected back in that order.
    nlohmann::ordered_json doc = {
        {"identity_reward", 40},
        {"cause_reward", 40},
        {"indirect_cause_reward", 15},
        {"cleaning_penalty", -15},
        {"disposal_penalty", -20},
        {"destination_penalty", -10},
        {"cryo_price", {{"0", 100}, {"7", 200}, {"3", 150}}},
        {"progress", {{"0", 4.0}, {"10", 3.5}}},
        {"cause_rules_updates", {{"1", 0}, {"2", 6}}},
        {"main_tabs_visibility", tabs},
        {"quests_from_day", 3},
        {"dirt_from_day", 4},
        {"feature_from_day", 5},
        {"occupation_from_day", 7},
        {"cleaning_memo_day", 4},
        {"util_memo_day", 2},
        {"item_memo_day", 8},
        {"requests_day", 10},
        {"protocols_day", 10},
        {"default_memos", {{"condition", nlohmann::ordered_json::object()}, {"action", {{"cleaning", "ANY"}}}}},
        {"protocols", nlohmann::ordered_json::array()},
        {"quests", nlohmann::ordered_json::array()},
        {"cleaning_memo", nlohmann::ordered_json::array()},
        {"util_memo", nlohmann::ordered_json::array()},
        {"item_memo", nlohmann::ordered_json::array()},
        {"MAIN_SCENE", "main_menu"},
        {"LEVEL_SCENE", "level"},
        {"OPENING_SCENE", "opening"},
        {"DAYEND_SCENE", "day_end"},
        {"ENDING_SCENE", "ending"},
        {"SPLASH_SCENE", "splash"},
    };
    return doc;
}

void parse(const nlohmann::ordered_json& doc, GameTuning& tuning, engine::FaultLog& log) {
    engine::ContentReader reader(doc, "game.json", "", log);
    parse_game_tuning(reader, tuning, {});
}

// Keeps the log's order and any repeats, so a field reported twice shows up twice.
std::vector<std::string> fault_fields(const engine::FaultLog& log) {
    std::vector<std::string> out;
    for (const auto& fault : log.faults()) out.push_back(fault.field);
    return out;
}

}  // namespace

TEST(RentOfDay, LastEntryNotAfterTheDayInTheContentsOrder) {
    const DayValues<Money> prices = {{0, 100}, {3, 150}, {7, 200}};
    struct Case {
        int day, rent;
    };
    // Day 5 passes the entries for 0 and 3 and stops at 7, giving 150. Day 24 passes all of them
    // and keeps the last, 200. Day 3 already pays its own entry, as an entry counts from its day
    // on.
    for (Case c : {Case{0, 100}, {2, 100}, {3, 150}, {5, 150}, {7, 200}, {24, 200}})
        EXPECT_EQ(rent_of_day(prices, c.day), c.rent) << "day " << c.day;
    // The walk stops at the first later entry, even when a fitting one follows it.
    EXPECT_EQ(rent_of_day({{0, 100}, {7, 200}, {3, 150}}, 5), 100);
    // When the first entry lies after the day, or there are no entries, nothing has been passed
    // and the rent is 0.
    EXPECT_EQ(rent_of_day({{2, 50}}, 1), 0);
    EXPECT_EQ(rent_of_day({}, 5), 0);
}

TEST(GameTuningLoader, ReadsEveryFieldKeepingTheOrderOfDayMaps) {
    GameTuning tuning;
    engine::FaultLog log;
    parse(complete_document(), tuning, log);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tuning.cleaning_penalty, -15);
    // Equal only if the order matches too: sorting the days while loading would give 0, 3, 7 and
    // fail here.
    EXPECT_EQ(tuning.cryo_price, (DayValues<Money>{{0, 100}, {7, 200}, {3, 150}}));
    EXPECT_EQ(tuning.progress, (DayValues<double>{{0, 4.0}, {10, 3.5}}));
    // This field is a std::map, sorted by key, so the written order plays no part in it.
    EXPECT_EQ(tuning.cause_rules_updates, (std::map<int, int>{{1, 0}, {2, 6}}));
    EXPECT_EQ(tuning.main_tabs_visibility.size(), main_tab_keys().size());
    EXPECT_EQ(tuning.requests_day, 10);
    EXPECT_EQ(tuning.SPLASH_SCENE, "splash");
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(tuning.default_memos);
    EXPECT_EQ(tuning.default_memos->action.cleaning, RuleActionParams::CLEANING_TYPES::ANY);
}

TEST(GameTuningLoader, EachFaultNamesItsFieldAndTheRestLoads) {
    auto doc = complete_document();
    doc["bonus"] = 5;                                      // unknown field
    doc["identity_reward"] = "forty";                      // wrong kind
    doc.erase("cause_reward");                             // missing
    // Replaces the whole price list. Day 0 must survive, while the other entry is reported under
    // the list's name and its own key, as cryo_price.x.
    doc["cryo_price"] = {{"0", 100}, {"x", 1}};            // a key that is no day
    doc["main_tabs_visibility"]["LOUNGE"] = 3;             // unknown tab
    doc["main_tabs_visibility"].erase("ORGANS");           // missing tab
    doc["quests"] = 3;                                     // not a list
    doc["MAIN_SCENE"] = "";                                // no screen id
    doc["cause_reward_x"] = 1;                             // unknown, beside a missing one
    // This is the largest unsigned 64-bit number, which would turn into -1 if cast to a signed
    // one. It has to be reported, not stored as a small debt.
    doc["indirect_cause_reward"] = 18446744073709551615u;  // money that would wrap
    doc["destination_penalty"] = 1e300;                    // money beyond 64 bits
    doc["requests_day"] = -1;                              // no day
    GameTuning tuning;
    engine::FaultLog log;
    parse(doc, tuning, log);

    std::vector<std::string> expected = {"bonus",
                                         "identity_reward",
                                         "cause_reward",
                                         "cryo_price.x",
                                         "main_tabs_visibility.LOUNGE",
                                         "main_tabs_visibility.ORGANS",
                                         "quests",
                                         "MAIN_SCENE",
                                         "cause_reward_x",
                                         "indirect_cause_reward",
                                         "destination_penalty",
                                         "requests_day"};
    std::vector<std::string> got = fault_fields(log);
    // Sorting both lists leaves the order of the faults open, while a missing, extra or repeated
    // fault still breaks the equality.
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    for (const auto& fault : log.faults()) EXPECT_EQ(fault.file, "game.json");
    // Everything sound still loaded.
    EXPECT_EQ(tuning.identity_reward, 0);
    // A rejected amount leaves the field at 0, with no cut-off or wrapped part of the number in
    // it.
    EXPECT_EQ(tuning.indirect_cause_reward, 0);
    EXPECT_EQ(tuning.destination_penalty, 0);
    // A bad key costs only its own entry, not the whole list.
    EXPECT_EQ(tuning.cryo_price, (DayValues<Money>{{0, 100}}));
    EXPECT_EQ(tuning.disposal_penalty, -20);
    EXPECT_EQ(tuning.LEVEL_SCENE, "level");
}
