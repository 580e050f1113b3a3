#pragma once
// Checks the loaded days: every level has a body that passes the body check, the
// cases name species, and each day reveals something on its case cards and draws
// its decoys from enough species.

#include "game/records/catalogue.h"
#include "game/records/content_fault.h"

namespace xenopsy {

void check_days(const Catalogue& catalogue, FaultLog& log);

}  // namespace xenopsy
