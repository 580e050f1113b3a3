/*
 * Writes small PO files into a temporary folder and checks how keys are looked up in them. A
 * lookup tries the current locale, then English, and finally returns the key itself. Switching the
 * locale emits a signal, and its handlers must already see the new texts.
 */
#include "engine/text/translation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scene_tree.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct Locales : testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("xenopsy_locale_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "locale");
        write("en",
              "msgid \"BACK\"\nmsgstr \"Back\"\n\nmsgid \"HEAD\"\nmsgstr \"Head\"\n\n"
              "msgid \"TAIL\"\nmsgstr \"Tail\"\n\nmsgctxt \"menu\"\nmsgid \"BACK\"\nmsgstr \"Return\"\n");
        // Covers the ways a translation can be lacking: HEAD is empty, TAIL is marked fuzzy and
        // the "menu" form of BACK is absent. ONLY_RU is the reverse, a key that English does not
        // have.
        write("ru",
              "msgid \"BACK\"\nmsgstr \"Назад\"\n\nmsgid \"HEAD\"\nmsgstr \"\"\n\n"
              "#, fuzzy\nmsgid \"TAIL\"\nmsgstr \"Хвостик\"\n\nmsgid \"ONLY_RU\"\nmsgstr \"Только\"\n");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& locale, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test reads it.
        std::ofstream(dir / "locale" / (locale + ".po")) << text;
    }
};
}  // namespace

TEST_F(Locales, FallsBackFromTheLocaleToEnglishToTheKey) {
    // The braces matter: with parentheses this line would declare a function.
    Translation tr{ContentPaths(dir)};
    EXPECT_EQ(tr.get_locale(), "en");
    EXPECT_EQ(tr.tr("BACK"), "Back");
    EXPECT_EQ(tr.tr("menu", "BACK"), "Return");
    tr.set_locale("ru");
    EXPECT_EQ(tr.tr("BACK"), "Назад");
    EXPECT_EQ(tr.tr("HEAD"), "Head");  // left empty
    EXPECT_EQ(tr.tr("TAIL"), "Tail");  // fuzzy
    EXPECT_EQ(tr.tr("ONLY_RU"), "Только");
    // The context is part of the key, so this falls back to the English "menu" entry and not to
    // the Russian BACK without a context.
    EXPECT_EQ(tr.tr("menu", "BACK"), "Return");
    EXPECT_EQ(tr.tr("NOWHERE"), "NOWHERE");
    EXPECT_EQ(tr.tr("menu", "NOWHERE"), "NOWHERE");
}

TEST_F(Locales, SwitchingEmitsOncePerChange) {
    SceneTree tree;
    Translation* tr = tree.add_service(std::make_unique<Translation>(ContentPaths(dir)));
    ASSERT_EQ(tree.find_service<Translation>(), tr);
    std::vector<std::string> seen;
    tr->locale_changed.connect([&](const std::string& locale) { seen.push_back(locale + ":" + tr->tr("BACK")); });
    tr->set_locale("ru");
    tr->set_locale("ru");
    tr->set_locale("ru_RU");  // a regional form reads the language's file
    tr->set_locale("en");
    // Setting the same locale again emits nothing, but "ru_RU" does, since the name changes even
    // though the text stays the same.
    EXPECT_EQ(seen, (std::vector<std::string>{"ru:Назад", "ru_RU:Назад", "en:Back"}));
    EXPECT_EQ(tr->get_locale(), "en");
}

TEST_F(Locales, AnUnknownLocaleIsReportedAndShowsEnglish) {
    Translation tr{ContentPaths(dir)};
    testing::internal::CaptureStderr();
    tr.set_locale("xx");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MISSING RESOURCE: locale/xx.po\n");
    // The requested name is kept although its file is missing, and lookups fall through to
    // English.
    EXPECT_EQ(tr.get_locale(), "xx");
    EXPECT_EQ(tr.tr("HEAD"), "Head");
}

TEST_F(Locales, ListsLocalesAndTheKeysTheyMiss) {
    Translation tr{ContentPaths(dir)};
    EXPECT_EQ(tr.available_locales(), (std::vector<std::string>{"en", "ru"}));
    // Context and key are joined by the byte 4. The literal is split because "\x04BACK" would read
    // B, A and C as further hex digits. ONLY_RU is not listed, as the check starts from the
    // English keys.
    EXPECT_EQ(tr.missing_keys("ru"), (std::vector<std::string>{"HEAD", "TAIL", std::string("menu\x04") + "BACK"}));
    EXPECT_TRUE(tr.missing_keys("en").empty());
    EXPECT_EQ(tr.get_locale(), "en");  // checking does not switch
}
