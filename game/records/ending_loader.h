#pragma once
// The four ending tables (content/catalogue/endings.json): for each story line, the
// piece of every finale it can end on. The check asks for a piece for every finale a
// line can hold when the endings start, and with `pictures` a picture that resolves.

#include <map>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/data_enums.h"

namespace xenopsy {

class Catalogue;

inline constexpr const char* ENDINGS_FILE = "catalogue/endings.json";

void load_endings(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log);

// The finales each line can hold when the endings start: from the new game's values and
// the day end's rules.
const std::map<std::string, std::vector<DataEnums::FINALES>>& reachable_finales();

void check_endings(const Catalogue& catalogue, const engine::ContentPaths& paths, bool pictures, engine::FaultLog& log);

}  // namespace xenopsy
