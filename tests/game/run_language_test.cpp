// The language given for a run (`xenopsy --locale`) holds past the main menu, which
// applies the player's settings.

#include <gtest/gtest.h>

#include "engine/text/translation.h"
#include "game/screens/main_menu.h"
#include "game/singletons/save_manager.h"
#include "game_world.h"

namespace {

struct RunLanguage : GameWorld {
    // The menu's language once it has opened, with the run's language or without one.
    std::string menu_language(std::optional<std::string> run_language) {
        xenopsy::GameContent content = test_content();
        content.screens.add("second", [] { return std::make_unique<xenopsy::MainMenu>(xenopsy::MainMenuLayout{}); });
        start(std::move(content), xenopsy::RunSettings{std::move(run_language), std::nullopt});
        auto* translation = tree().add_service(std::make_unique<engine::Translation>(engine::ContentPaths(dir)));
        translation->set_locale("ja");  // anything but what the menu is to set
        manager().change_scene("second", false);
        frames(1);
        EXPECT_NE(dynamic_cast<xenopsy::MainMenu*>(manager().get_current_scene()), nullptr);
        EXPECT_EQ(global().language, translation->get_locale());
        return translation->get_locale();
    }
};

TEST_F(RunLanguage, TheRunsLanguageOutlastsTheSettingsAndWithoutOneTheSettingsRule) {
    EXPECT_EQ(menu_language("pl"), "pl");
    harness.reset();
    EXPECT_EQ(menu_language(std::nullopt), xenopsy::SaveManager::DEFAULT_LANGUAGE);
}

}  // namespace
