/*
 * Loads the shipped translations and expects exactly these six locales, none lacking a key; stderr
 * is captured before the Translation is built, so anything printed while loading fails the test.
 */
#include <gtest/gtest.h>

#include "engine/text/translation.h"

using namespace engine;

// Every shipped locale reads cleanly and translates every key English has.
TEST(ShippedLocales, AreCompleteAndWellFormed) {
    testing::internal::CaptureStderr();
    Translation tr{ContentPaths(XENOPSY_CONTENT_DIR)};
    const std::vector<std::string> locales{"en", "es_419", "ja", "pl", "ru", "zh"};
    EXPECT_EQ(tr.available_locales(), locales);
    for (const std::string& locale : locales) EXPECT_EQ(tr.missing_keys(locale), std::vector<std::string>{}) << locale;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    tr.set_locale("ja");
    EXPECT_EQ(tr.tr("SETTINGS"), "設定");
}
