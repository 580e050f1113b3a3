/*
 * Builds a ready-to-run game world for tests. A caller loads the content and hands it to start,
 * which fills a new harness's scene tree with the engine services first and the game's singletons
 * last. Worlds started without an explicit disk argument share one cache object.
 */
#include "tests/support/shipped_world.h"

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/platform/disk_cache.h"
#include "engine/render/resources.h"
#include "engine/text/font_library.h"
#include "engine/text/translation.h"

namespace shipped_world {

xenopsy::GameContent content(engine::FaultLog& log) {
    return xenopsy::load_game_content(engine::ContentPaths(XENOPSY_CONTENT_DIR), log);
}

std::shared_ptr<const engine::DiskCache> cache() {
    // Built on the first call, once even if threads race for it; later calls return the same
    // pointer.
    static const auto shared = std::make_shared<const engine::DiskCache>(std::filesystem::path(XENOPSY_TEST_CACHE_DIR));
    return shared;
}

std::unique_ptr<engine::Harness> start(xenopsy::GameContent content, std::optional<int> day, uint64_t seed,
                                       std::shared_ptr<const engine::DiskCache> disk) {
    const engine::ContentPaths paths(XENOPSY_CONTENT_DIR);
    auto harness = std::make_unique<engine::Harness>();
    engine::SceneTree& tree = harness->tree();
    // Seeded before anything is added, so numbers drawn from it during setup also follow from the
    // seed.
    tree.random().seed(seed);
    tree.add_service(std::make_unique<engine::Resources>(paths, disk));
    tree.add_service(std::make_unique<engine::Audio>(paths.root(), disk));
    tree.add_service(std::make_unique<engine::FontLibrary>());
    tree.add_service(std::make_unique<engine::Translation>(paths))->set_locale("en");
    xenopsy::add_singletons(tree, std::move(content), xenopsy::RunSettings{std::nullopt, day});
    return harness;
}

}  // namespace shipped_world
