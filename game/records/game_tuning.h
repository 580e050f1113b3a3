#pragma once
// The tuning values and screen slots of the game manager, as content/game.json sets
// them: rewards, penalties, the cryo rent, day thresholds and the screens each slot
// opens. They never change during play.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/records/quest_params.h"
#include "game/records/rule_params.h"

namespace xenopsy {

// First day to a value, kept in the order the content wrote them: lookups walk it in
// that order, not by sorted key.
// Credits: 64-bit, and content amounts are range-checked so sums cannot overflow.
using Money = int64_t;

template <typename T>
using DayValues = std::vector<std::pair<int, T>>;

struct GameTuning {
    // --- pay-out
    Money identity_reward = 0;
    Money cause_reward = 0;
    Money indirect_cause_reward = 0;
    // Signed amounts added to the income.
    Money cleaning_penalty = 0;
    Money disposal_penalty = 0;
    Money destination_penalty = 0;
    DayValues<Money> cryo_price;
    DayValues<double> progress;

    // --- what is shown from which day
    // Page number of the cause-of-death rules to the first day it is shown.
    std::map<int, int> cause_rules_updates;
    std::map<std::string, int> main_tabs_visibility;
    int quests_from_day = 0;
    int dirt_from_day = 0;
    int feature_from_day = 0;
    int occupation_from_day = 0;
    int cleaning_memo_day = 0;
    int util_memo_day = 0;
    int item_memo_day = 0;
    int requests_day = 0;
    int protocols_day = 0;

    // --- rules and quests; each list in its precedence order
    // Applies to every body, to fill what no other rule reached; null when unread.
    std::shared_ptr<const RuleParams> default_memos;
    std::vector<QuestParams> quests;
    std::vector<std::shared_ptr<const RuleParams>> cleaning_memo;
    std::vector<std::shared_ptr<const RuleParams>> util_memo;
    std::vector<std::shared_ptr<const RuleParams>> item_memo;
    std::vector<std::shared_ptr<const RuleParams>> protocols;

    // --- screen slots: screen ids of the screen registry
    std::string MAIN_SCENE;
    std::string LEVEL_SCENE;
    std::string OPENING_SCENE;
    std::string DAYEND_SCENE;
    std::string ENDING_SCENE;
    std::string SPLASH_SCENE;
};

// The value in force on `day`: that of the last entry, in content order, whose day is
// not greater than `day`; the walk stops at the first greater one. Zero before the first.
template <typename T>
T value_of_day(const DayValues<T>& values, int day) {
    T value{};
    for (const auto& [from_day, entry] : values) {
        if (from_day > day) break;
        value = entry;
    }
    return value;
}

// The daily cryo rent on `day`.
inline Money rent_of_day(const DayValues<Money>& cryo_price, int day) { return value_of_day(cryo_price, day); }

}  // namespace xenopsy
