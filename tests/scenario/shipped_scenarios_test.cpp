// Plays every scenario file in tests/data/scenarios on the shipped game, each as its
// own test case, in the shared shipped world (no window, no renderer and no platform:
// nothing is drawn, saved or opened). Files in a folder day_N start on working day N,
// as `xenopsy --day N` does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/scenario.h"
#include "tests/support/shipped_world.h"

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

    engine::FaultLog log;
    xenopsy::GameContent content = shipped_world::content(log);
    ASSERT_TRUE(log.empty());
    const auto harness = shipped_world::start(std::move(content), start_day(GetParam()));

    const engine::ScenarioResult result = engine::run_scenario(*scenario, *harness);
    EXPECT_TRUE(result.passed()) << result.failure;
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedScenario, testing::ValuesIn(scenario_files()),
                         [](const testing::TestParamInfo<std::filesystem::path>& file) {
                             const auto day = start_day(file.param);
                             return (day ? "day_" + std::to_string(*day) + "_" : std::string()) +
                                    file.param.stem().string();
                         });

}  // namespace
