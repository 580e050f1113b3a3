#pragma once
// Every text key the game shows, asked of every locale: the keys code names, the
// harm and feature names the catalogue translates, and every key of the English table.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/catalogue.h"

namespace xenopsy {

void check_translations(const Catalogue& catalogue, const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
