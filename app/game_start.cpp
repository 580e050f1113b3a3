#include "app/game_start.h"

#include <cstdio>

#include "app/app_name.h"
#include "engine/core/content_paths.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"
#include "engine/text/translation.h"
#include "game/content_check.h"
#include "game/singletons/autoload.h"

namespace app {

void start_game(engine::SceneTree& tree, const std::optional<std::string>& language) {
    const engine::ContentPaths paths(engine::find_content_root(XENOPSY_CONTENT_DIR, APP_NAME));
    engine::FaultLog log;
    xenopsy::add_singletons(tree, xenopsy::load_game_content(paths, log), xenopsy::RunSettings{language});
}

std::vector<std::string> game_locales() {
    return engine::Translation(engine::ContentPaths(engine::find_content_root(XENOPSY_CONTENT_DIR, APP_NAME)))
        .available_locales();
}

int check_game_content() {
    const engine::ContentPaths paths(engine::find_content_root(XENOPSY_CONTENT_DIR, APP_NAME));
    std::printf("xenopsy: content %s\n", paths.root().c_str());
    return xenopsy::check_content(paths);
}

}  // namespace app
