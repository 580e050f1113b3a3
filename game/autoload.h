#pragma once
// Starts the game in a tree: the content the singletons are built from, and the
// singletons themselves in the order the game needs them. The sound manager comes
// first, so that it sees every button; `Data` and the level generator are ready
// before any screen; the game manager comes last and opens the splash.

#include <optional>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/catalogue.h"
#include "game/records/game_tuning.h"
#include "game/singletons/screen_registry.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

struct GameContent {
    Catalogue catalogue;
    GameTuning tuning;
    ScreenRegistry screens;
};

// Reads the catalogue, the tuning values and the screens' layouts; faults go to `log`.
GameContent load_game_content(const engine::ContentPaths& paths, engine::FaultLog& log);

// What the command line decides for one run, over the player's settings.
struct RunSettings {
    std::optional<std::string> language;
    std::optional<int> start_day;  // open this working day at once instead of the splash
};

// SoundManager, Global, Data, LevelGenerator, SaveManager, then GameManager, at the root;
// the game opens on the splash, or at once on the run's start day.
void add_singletons(engine::SceneTree& tree, GameContent content, RunSettings run = {});

}  // namespace xenopsy
