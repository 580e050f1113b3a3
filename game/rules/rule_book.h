#pragma once
// The rules in force on one day and the days from which each group counts: what
// resolution and grading read from the game manager and the day record.

#include <memory>
#include <vector>

#include "game/records/game_tuning.h"
#include "game/records/rule_params.h"

namespace xenopsy {

using Rules = std::vector<std::shared_ptr<const RuleParams>>;

struct RuleBook {
    // The current day's index.
    int day = 0;
    const GameTuning& tuning;
    // The day's own requests.
    const Rules& requests;
};

}  // namespace xenopsy
