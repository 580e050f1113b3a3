#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"

using namespace engine;

TEST(Platform, OpensOnlyWebPagesAndNeverTheRealBrowserInTests) {
    SceneTree tree;
    Platform platform(tree);
    std::vector<std::string> opened;
    platform.set_url_opener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    for (Case c : {Case{"https://example.org/store", true}, Case{"http://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://example.org/a b", false}, Case{"https://x\n--flag", false}, Case{"", false}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform.open_url(c.url), c.opens) << c.url;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.empty(), c.opens) << c.url;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/store", "http://example.org"}));
}

TEST(Platform, DataFolderFollowsXdg) {
    EXPECT_EQ(Platform::data_dir_from("/x/data", "/home/p"), "/x/data/xenopsy");
    EXPECT_EQ(Platform::data_dir_from("", "/home/p"), "/home/p/.local/share/xenopsy");
    EXPECT_EQ(Platform::data_dir_from("relative/dir", "/home/p"), "/home/p/.local/share/xenopsy");
    EXPECT_EQ(Platform::data_dir_from(nullptr, "/home/p"), "/home/p/.local/share/xenopsy");
}

TEST(Platform, QuitAsksTheTreeToStopAndHeadlessWindowModeIsRemembered) {
    SceneTree tree;
    Platform platform(tree);
    EXPECT_FALSE(platform.is_fullscreen());
    platform.toggle_fullscreen();
    EXPECT_TRUE(platform.is_fullscreen());
    platform.quit();
    EXPECT_TRUE(tree.quit_requested());
}

TEST(Platform, ContentIsFoundBesideTheProgramThenInstalledThenInTheSourceTreeAndTheFirstThereIsKept) {
    namespace fs = std::filesystem;
    const fs::path top = fs::temp_directory_path() / ("xenopsy_root_" + std::to_string(::getpid()));
    const fs::path built = "/src/xenopsy/content";
    fs::create_directories(top / "usr/bin");
    EXPECT_EQ(choose_content_root(top / "usr/bin", built), built);
    // Installed: share/xenopsy/content beside bin/.
    fs::create_directories(top / "usr/share/xenopsy/content");
    std::ofstream(top / "usr/share/xenopsy/content/game.json") << "{}";
    EXPECT_EQ(choose_content_root(top / "usr/bin", built), top / "usr/share/xenopsy/content");
    // A portable copy beside the program wins over both.
    fs::create_directories(top / "usr/bin/content");
    std::ofstream(top / "usr/bin/content/game.json") << "{}";
    EXPECT_EQ(choose_content_root(top / "usr/bin", built), top / "usr/bin/content");
    // Even when it lacks files: nothing else is read in its place.
    fs::remove(top / "usr/bin/content/game.json");
    EXPECT_EQ(choose_content_root(top / "usr/bin", built), top / "usr/bin/content");
    fs::remove_all(top);
}
