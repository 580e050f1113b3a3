/*
 * Checks how ContentPaths turns a content name into a file, against a real folder tree in the temp
 * directory. The fixture writes that tree before each test and deletes it afterwards, so tests may
 * add files of their own. The tests cover the choice among extensions, names that lead out of the
 * root, and the report for a missing file.
 */
#include "engine/core/content_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct ContentFolder : testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("xenopsy_paths_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "content/images/level");
        for (auto name : {"content/images/level/lever_off.svg", "content/images/level/lever_off.png",
                          "content/images/level/lamp.png", "secret.txt"})
            std::ofstream(dir / name) << "x";
    }
    void TearDown() override { fs::remove_all(dir); }
};
}  // namespace

TEST_F(ContentFolder, ResolvesByStemInExtensionOrder) {
    ContentPaths paths(dir / "content");
    const std::vector<std::string> images{".svg", ".png"};
    // Both lever_off files exist, so the order of the list decides, not the extension in the name.
    EXPECT_EQ(paths.resolve("images/level/lever_off.png", images)->filename(), "lever_off.svg");
    EXPECT_EQ(paths.resolve("images/level/lamp.png", images)->filename(), "lamp.png");
    EXPECT_EQ(paths.resolve("res://images/level/lamp.svg", images)->filename(), "lamp.png");
    EXPECT_FALSE(paths.resolve("images/level/none.png", images));
    EXPECT_TRUE(paths.resolve("images/level/lamp.png"));  // exact, no extension list
}

TEST_F(ContentFolder, RefusesPathsOutsideTheContentFolder) {
    ContentPaths paths(dir / "content");
    // secret.txt really exists one level above the root, so an empty result here comes from the
    // refusal and not from a missing file.
    EXPECT_FALSE(paths.resolve("../secret.txt"));
    EXPECT_FALSE(paths.resolve("images/../../secret.txt"));
    EXPECT_FALSE(paths.resolve((dir / "secret.txt").string()));
    // A sibling folder whose name starts like the root is still outside.
    fs::create_directories(dir / "content2");
    std::ofstream(dir / "content2/x.png") << "x";
    EXPECT_FALSE(paths.resolve("../content2/x.png"));
}

TEST_F(ContentFolder, ReportsAMissingResourceOnOneLine) {
    ContentPaths paths(dir / "content");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(paths.resolve_or_report("images/nothing.png", {".svg", ".png"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MISSING RESOURCE: images/nothing.png\n");
}
