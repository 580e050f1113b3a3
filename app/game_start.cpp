/*
 * Loads the game's content into a tree, and answers from the same content which languages it has
 * and whether it passes the check. The last two need no tree, so the command line can use them
 * before one exists.
 */
#include "app/game_start.h"

#include <cstdio>

#include "app/app_name.h"
#include "engine/core/content_paths.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"
#include "engine/text/translation.h"
#include "game/autoload.h"
#include "game/content_check.h"

namespace app {

bool start_game(engine::SceneTree& tree, const std::optional<std::string>& language, std::optional<int> day) {
    const engine::ContentPaths paths(engine::find_content_root(XENOPSY_CONTENT_DIR, APP_NAME));
    engine::FaultLog log;
    xenopsy::GameContent content = xenopsy::load_game_content(paths, log);
    const size_t days = content.catalogue.DAYS.size();
    // Checked before add_singletons, so a refused day leaves the tree without them. With 25 days,
    // 24 passes and 25 is refused; a negative day becomes a huge size_t and is refused too.
    if (day && size_t(*day) >= days) {
        std::fprintf(stderr, "xenopsy: no working day %d: the content has days 0 to %d\n", *day, int(days) - 1);
        return false;
    }
    xenopsy::add_singletons(tree, std::move(content), xenopsy::RunSettings{language, day});
    return true;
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
