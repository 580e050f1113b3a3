#pragma once
// The game's screens under their ids, with their layouts read once from the content.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/singletons/screen_registry.h"

namespace xenopsy {

inline constexpr const char* LOADING_SCREEN_FILE = "layouts/screens/loading_screen.json";

// Every screen the game has so far, and the fade overlay with its animations.
ScreenRegistry make_game_screens(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
