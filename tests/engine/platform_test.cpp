/*
 * Checks which links may be opened, where saved data goes, how quitting and fullscreen behave
 * without a window, and where the game's content is found. Links go through an injected opener
 * that records what it receives, so no browser starts. The folder rules are tested through
 * functions that take their inputs as arguments, while one test clears the real environment
 * variables to see the message a player would get.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"

using namespace engine;

TEST(Platform, OpensOnlyWebPagesAndNeverTheRealBrowserInTests) {
    SceneTree tree;
    Platform platform(tree, "some_game");
    std::vector<std::string> opened;
    // Reports success like a real launch, so a false from open_url in this test means that the
    // address was refused.
    platform.set_url_opener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::string page = "https://example.org/";
    // Padded to exactly MAX_URL_BYTES: the 20 bytes of `page` count towards the limit. The last
    // case adds one more byte, so the pair shows that the limit itself is still allowed.
    const std::string longest = page + std::string(Platform::MAX_URL_BYTES - page.size(), 'a');
    struct Case {
        std::string url;
        bool opens;
    };
    // The two separator cases split their literal before "b" because a C++ hex escape takes in
    // every hex digit that follows: \xa8b would be read as one escape.
    const Case cases[] = {
        {"https://example.org/store", true},
        {"http://example.org", true},
        {"https://user@example.org:8443/a?b#c", true},
        {"https://[2001:db8::1]/", true},
        {"https://example.org/\xc5\xbc\xc3\xb3\xc5\x82w", true},  // UTF-8 in the path
        {longest, true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://x\n--flag", false},
        {"", false},
        {"https:///path", false},  // no host
        {"https://user@/path", false},
        {"https://:443", false},
        {"https://example.org/\xff", false},      // not UTF-8
        {"https://example.org/\xc0\xaf", false},  // an overlong "/"
        {"https://example.org/a\xe2\x80\xa8"
         "b",
         false},  // U+2028 line separator
        {"https://example.org/a\xe2\x80\xa9"
         "b",
         false},  // U+2029 paragraph separator
        {longest + "a", false},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform.open_url(c.url), c.opens) << c.url;
        std::string err = testing::internal::GetCapturedStderr();
        // A refusal has to leave a message on stderr, and an accepted address has to leave none.
        EXPECT_EQ(err.empty(), c.opens) << c.url;
    }
    std::vector<std::string> opening;
    for (const Case& c : cases)
        if (c.opens) opening.push_back(c.url);
    // The opener must have received the accepted addresses unchanged and in table order, and
    // nothing of the refused ones.
    EXPECT_EQ(opened, opening);
}

TEST(Platform, DataFolderFollowsXdgAndIsNeverAStandIn) {
    EXPECT_EQ(Platform::data_dir_from("/x/data", "/home/p", "some_game"), "/x/data/some_game");
    EXPECT_EQ(Platform::data_dir_from("", "/home/p", "some_game"), "/home/p/.local/share/some_game");
    // The XDG rules allow absolute paths only, so a relative value counts as unset and the home
    // folder is used.
    EXPECT_EQ(Platform::data_dir_from("relative/dir", "/home/p", "some_game"), "/home/p/.local/share/some_game");
    EXPECT_EQ(Platform::data_dir_from(nullptr, "/home/p", "some_game"), "/home/p/.local/share/some_game");
    // Without a usable folder there is none: no shared temporary folder that another user could make first.
    EXPECT_EQ(Platform::data_dir_from(nullptr, nullptr, "some_game"), std::nullopt);
    // An empty variable counts as a missing one. Joining onto it would give a path relative to
    // wherever the game was started.
    EXPECT_EQ(Platform::data_dir_from("", "", "some_game"), std::nullopt);
    EXPECT_EQ(Platform::data_dir_from("relative", "relative", "some_game"), std::nullopt);
}

TEST(Platform, WithoutADataFolderItSaysSoOnce) {
    // Each test runs in its own process, so the environment is ours to change.
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // Built after the variables are cleared, so the test holds whether they are read at
    // construction or at the first call.
    SceneTree tree;
    Platform platform(tree, "some_game");
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform.data_dir(), std::nullopt);
    // The second call must give the same answer without a second line; the count of newlines below
    // checks that.
    EXPECT_EQ(platform.data_dir(), std::nullopt);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("NOTHING WILL BE SAVED"), std::string::npos);
}

TEST(Platform, QuitAsksTheTreeToStopAndHeadlessWindowModeIsRemembered) {
    SceneTree tree;
    Platform platform(tree, "some_game");
    EXPECT_FALSE(platform.is_fullscreen());
    platform.toggle_fullscreen();
    EXPECT_TRUE(platform.is_fullscreen());
    // Leaves a request on the tree and returns, so the process goes on and the flag can be read.
    platform.quit();
    EXPECT_TRUE(tree.quit_requested());
}

TEST(Platform, ContentIsFoundBesideTheProgramThenInstalledThenInTheSourceTreeAndTheFirstThereIsKept) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folders.
    const fs::path top = fs::temp_directory_path() / ("xenopsy_root_" + std::to_string(::getpid()));
    // The last resort, compared as a plain path; the test makes no such folder.
    const fs::path built = "/src/xenopsy/content";
    // The places are added from the weakest to the strongest, so each new answer shows the later
    // one taking over from those already there.
    fs::create_directories(top / "usr/bin");
    EXPECT_EQ(choose_content_root(top / "usr/bin", built, "some_game"), built);
    // Installed: share/<the name the app gives>/content beside bin/.
    fs::create_directories(top / "usr/share/some_game/content");
    std::ofstream(top / "usr/share/some_game/content/game.json") << "{}";
    EXPECT_EQ(choose_content_root(top / "usr/bin", built, "some_game"), top / "usr/share/some_game/content");
    // A portable copy beside the program wins over both.
    fs::create_directories(top / "usr/bin/content");
    std::ofstream(top / "usr/bin/content/game.json") << "{}";
    EXPECT_EQ(choose_content_root(top / "usr/bin", built, "some_game"), top / "usr/bin/content");
    // Even when it lacks files: nothing else is read in its place.
    fs::remove(top / "usr/bin/content/game.json");
    EXPECT_EQ(choose_content_root(top / "usr/bin", built, "some_game"), top / "usr/bin/content");
    fs::remove_all(top);
}
