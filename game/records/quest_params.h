#pragma once
// A story quest: its request rule picks the bodies that count and says how they must
// be handled; enough of them handled right within its days completes it.

#include "game/records/catalogue_enum.h"
#include "game/records/rule_params.h"

namespace xenopsy {

struct QuestParams {
    XENOPSY_ENUM(QUESTS, NONE, FINANSIST_SPOUSE, ARTIFACT, BOSS_INFECTION, COPS_EVIDENCE, REBELS, IMMORTALITY_1,
                 IMMORTALITY_2, IMMORTALITY_3)
    // NONE: completing the quest ends the game.
    XENOPSY_ENUM(BONUSES, NONE, MONEY, SKIP_RENT)

    QUESTS quest_name = QUESTS::NONE;
    RuleParams request;
    int quantity = 0;
    // First and last day on which bodies count, both included.
    int start_day = 0;
    int end_day = 0;
    BONUSES bonus = BONUSES::NONE;

    bool holds_day(int day) const { return start_day <= day && day <= end_day; }
};

}  // namespace xenopsy
