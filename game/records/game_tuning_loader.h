#pragma once
// Fills the game manager's tuning values and screen slots from content/game.json.
// Every field must be there and be of its kind and range; a fault is one line naming
// the file and the field, and the rest loads.

#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/core/content_paths.h"
#include "game/records/game_tuning.h"
#include "game/records/rule_reader.h"

namespace xenopsy {

inline constexpr const char* GAME_TUNING_FILE = "game.json";

// The tab and page keys `main_tabs_visibility` may hold.
const std::vector<std::string>& main_tab_keys();

// Rules name catalogue items by id, resolved through `items`.
void parse_game_tuning(engine::ContentReader& document, GameTuning& tuning, const ItemTable& items);
void load_game_tuning(const engine::ContentPaths& paths, GameTuning& tuning, const ItemTable& items,
                      engine::FaultLog& log);

}  // namespace xenopsy
