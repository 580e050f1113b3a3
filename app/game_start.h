#pragma once
// The game itself, as the app starts it once the engine services are in: the
// singletons, which open the splash, or the working day the command line chose.

#include <optional>

namespace engine {
class SceneTree;
}

namespace app {

// False (after one line) when the content has no such day.
bool start_game(engine::SceneTree& tree, std::optional<int> day = std::nullopt);

// `xenopsy --check-content`: the exit code of the content check.
int check_game_content();

}  // namespace app
