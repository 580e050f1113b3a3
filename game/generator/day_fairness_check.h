#pragma once
// Rules that keep every authored body solvable from what its own day shows: each
// finding the day's tools let the player press is the cause, an indirect cause, or
// says why it is not; and no day mixes species that look the same unless its cards
// reveal something more than the species. Faults name the day, the body and what is
// missing.

#include "engine/content/fault_log.h"
#include "game/records/catalogue.h"

namespace xenopsy {

void check_days_fair(const Catalogue& catalogue, engine::FaultLog& log);

}  // namespace xenopsy
