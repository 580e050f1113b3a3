#pragma once
// Checks the loaded days: every level has a body that passes the body check, or one
// can be generated for it; the cases name species, and each day reveals something on
// its case cards and draws its decoys from enough species.

#include "engine/content/fault_log.h"
#include "game/records/catalogue.h"

namespace xenopsy {

void check_days(const Catalogue& catalogue, engine::FaultLog& log);

}  // namespace xenopsy
