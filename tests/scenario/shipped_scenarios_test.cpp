// Plays every scenario file in tests/data/scenarios on the shipped game, each as its
// own test case, with the engine services the game runs with (but no window, no
// renderer and no platform: nothing is drawn, saved or opened). Files in a folder
// day_N start on working day N, as `xenopsy --day N` does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/content_paths.h"
#include "engine/render/resources.h"
#include "engine/testing/harness.h"
#include "engine/testing/scenario.h"
#include "engine/text/font_library.h"
#include "engine/text/translation.h"
#include "game/autoload.h"

namespace {

const std::filesystem::path SCENARIOS = std::filesystem::path(XENOPSY_TEST_DATA_DIR) / "scenarios";

std::vector<std::filesystem::path> scenario_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SCENARIOS))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The day a file's folder names ("day_3"), or none for the files at the top.
std::optional<int> start_day(const std::filesystem::path& file) {
    const std::string folder = file.parent_path().filename().string();
    if (file.parent_path() == SCENARIOS || !folder.starts_with("day_")) return std::nullopt;
    return std::stoi(folder.substr(4));
}

struct ShippedScenario : testing::TestWithParam<std::filesystem::path> {};

TEST_P(ShippedScenario, Passes) {
    std::string error;
    const auto scenario = engine::load_scenario(GetParam(), error);
    ASSERT_TRUE(scenario) << error;

    const engine::ContentPaths paths(XENOPSY_CONTENT_DIR);
    engine::Harness harness;
    engine::SceneTree& tree = harness.tree();
    tree.random().seed(1);
    tree.add_service(std::make_unique<engine::Resources>(paths));
    tree.add_service(std::make_unique<engine::Audio>(paths.root()));
    tree.add_service(std::make_unique<engine::FontLibrary>());
    tree.add_service(std::make_unique<engine::Translation>(paths))->set_locale("en");
    engine::FaultLog log;
    xenopsy::add_singletons(tree, xenopsy::load_game_content(paths, log),
                            xenopsy::RunSettings{std::nullopt, start_day(GetParam())});
    ASSERT_TRUE(log.empty());

    const engine::ScenarioResult result = engine::run_scenario(*scenario, harness);
    EXPECT_TRUE(result.passed()) << result.failure;
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedScenario, testing::ValuesIn(scenario_files()),
                         [](const testing::TestParamInfo<std::filesystem::path>& file) {
                             const auto day = start_day(file.param);
                             return (day ? "day_" + std::to_string(*day) + "_" : std::string()) +
                                    file.param.stem().string();
                         });

}  // namespace
