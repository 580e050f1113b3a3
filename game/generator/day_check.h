#pragma once
// Checks the loaded days: every level has a body that passes the body check, or one
// can be generated for it; the cases name species, and each day reveals something on
// its case cards and draws its decoys from enough species. A day has bodies, not more
// than MAX_DAY_LEVELS, and leaves unlocked the tools its duties need.

#include "engine/content/fault_log.h"
#include "game/records/catalogue.h"
#include "game/records/game_tuning.h"

namespace xenopsy {

// Far above any day's work; each body is built and generated as it comes.
inline constexpr int MAX_DAY_LEVELS = 64;

void check_days(const Catalogue& catalogue, const GameTuning& tuning, engine::FaultLog& log);

}  // namespace xenopsy
