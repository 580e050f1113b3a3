#pragma once
// A headless game on working day `day`, with the services the game runs with and the
// shipped content (changed first by `adjust`, when given), seeded as the tests are.

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/render/resources.h"
#include "engine/testing/harness.h"
#include "engine/text/font_library.h"
#include "engine/text/translation.h"
#include "game/autoload.h"

namespace bench {

inline std::unique_ptr<engine::Harness> game_world(int day,
                                                   const std::function<void(xenopsy::GameContent&)>& adjust = {}) {
    const engine::ContentPaths paths(XENOPSY_CONTENT_DIR);
    auto harness = std::make_unique<engine::Harness>();
    engine::SceneTree& tree = harness->tree();
    tree.random().seed(1);
    tree.add_service(std::make_unique<engine::Resources>(paths));
    tree.add_service(std::make_unique<engine::Audio>(paths.root()));
    tree.add_service(std::make_unique<engine::FontLibrary>());
    tree.add_service(std::make_unique<engine::Translation>(paths))->set_locale("en");
    engine::FaultLog log;
    xenopsy::GameContent content = xenopsy::load_game_content(paths, log);
    if (adjust) adjust(content);
    xenopsy::add_singletons(tree, std::move(content), xenopsy::RunSettings{std::nullopt, day});
    return harness;
}

}  // namespace bench
