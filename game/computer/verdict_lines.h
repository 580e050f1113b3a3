#pragma once
// The verdict cloud's text for one graded body: a line per task graded today, right
// in the cloud's own colour, an indirect cause in amber, a wrong answer in red with,
// for the cause, the reason the chosen finding was not it.

#include <string>

#include "game/records/day_progress.h"
#include "game/records/game_tuning.h"
#include "game/records/grade_keys.h"
#include "game/records/text_keys.h"
#include "game/records/translator.h"

namespace xenopsy {

struct VerdictColors {
    static constexpr const char* INDIRECT = "febe90";
    static constexpr const char* WRONG = "c32050";
};

// From this day on the duties' lines are no longer shown.
inline constexpr int VERDICT_DUTIES_UNTIL_DAY = 25;

// "[wave]CAUSE CORRECT\n[color=c32050]IDENTITY INCORRECT[/color]…" for `result` on `day`.
std::string verdict_text(const DayProgress& result, const GameTuning& tuning, int day, const Translator& tr);

}  // namespace xenopsy
