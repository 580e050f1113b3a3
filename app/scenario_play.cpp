#include "app/scenario_play.h"

#include <cstdio>
#include <filesystem>

#include "app/engine_services.h"
#include "app/game_start.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/testing/scenario.h"

namespace app {

int play_scenario(const Options& options) {
    std::string error;
    const auto scenario = engine::load_scenario(options.scenario, error);
    if (!scenario) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    engine::Harness harness;
    engine::Renderer* renderer = add_engine_services(harness.tree(), options);
    if (!renderer) return 1;
    // Only pictures need drawing: the frames in between run undrawn.
    const auto picture = [renderer](engine::SceneTree& tree, const std::string& path) {
        renderer->render(tree);
        renderer->present();
        return renderer->screenshot(path);
    };
    // The steps' pictures go only into the folder named for them, by their file name alone,
    // so a scenario writes nothing into the tree it is played from.
    if (!options.screenshots.empty()) {
        harness.set_screenshot([picture, folder = std::filesystem::path(options.screenshots)](engine::SceneTree& tree,
                                                                                              const std::string& name) {
            return picture(tree, (folder / std::filesystem::path(name).filename()).string());
        });
    }
    if (!start_game(harness.tree(), options.locale, options.day)) return 2;

    const engine::ScenarioResult result = engine::run_scenario(*scenario, harness);
    if (!result.passed()) std::fprintf(stderr, "%s\n", result.failure.c_str());
    // The last picture is taken either way: a failure is easier to read from it.
    const bool pictured = options.screenshot.empty() || picture(harness.tree(), options.screenshot);
    return result.passed() && pictured ? 0 : 1;
}

}  // namespace app
