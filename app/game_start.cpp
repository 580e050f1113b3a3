#include "app/game_start.h"

#include "engine/core/content_paths.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"
#include "game/content_check.h"
#include "game/singletons/autoload.h"

namespace app {

void start_game(engine::SceneTree& tree, std::optional<int> day) {
    const engine::ContentPaths paths(engine::find_content_root(XENOPSY_CONTENT_DIR));
    engine::FaultLog log;
    xenopsy::add_singletons(tree, xenopsy::load_game_content(paths, log), day);
}

int check_game_content() {
    return xenopsy::check_content(engine::ContentPaths(engine::find_content_root(XENOPSY_CONTENT_DIR)));
}

}  // namespace app
