#pragma once
// The game itself, as the app starts it once the engine services are in: the
// singletons, which open the splash, or the working day the command line chose.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneTree;
}

namespace app {

// `language`, when given, is the language of this run instead of the player's; `day`
// opens that working day at once. False (after one line) when the content has no such day.
bool start_game(engine::SceneTree& tree, const std::optional<std::string>& language,
                std::optional<int> day = std::nullopt);

// The languages the content has texts for.
std::vector<std::string> game_locales();

// `xenopsy --check-content`: the exit code of the content check.
int check_game_content();

}  // namespace app
