#pragma once
// The game's screens under their ids, with their layouts read once from the content.

#include "engine/core/content_paths.h"
#include "game/records/content_fault.h"
#include "game/screens/screen_registry.h"

namespace xenopsy {

inline constexpr const char* LOADING_SCREEN_FILE = "layouts/screens/loading_screen.json";

// Every screen the game has so far, and the fade overlay with its animations.
ScreenRegistry make_game_screens(const engine::ContentPaths& paths, FaultLog& log);

}  // namespace xenopsy
