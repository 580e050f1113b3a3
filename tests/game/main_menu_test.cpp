/*
 * Drives the main menu through a test harness that clicks nodes, presses keys and moves time on,
 * then checks what the menu shows and what the manager, settings and audio hold afterwards. The
 * fixture starts the game with the menu as its first screen. Snapshots are put straight into the
 * manager's progress, and the menu is then told to show them. Screen changes and panel growth take
 * time, so a test advances by the matching duration before it looks at the result.
 */
#include "game/screens/main_menu.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/computer/settings/bus_volume.h"
#include "game/computer/settings/language_list.h"
#include "game/computer/settings/volume_slider.h"
#include "game/screens/confirmation_panel.h"
#include "game/singletons/loading_screen.h"
#include "game/singletons/save_manager.h"
#include "game_world.h"

using namespace xenopsy;

namespace {

// The menu over test screens: "third" stands for both the opening story and the level.
class MenuWorld : public GameWorld {
protected:
    // The content must be complete before it is moved into start(). The factory copies the links
    // because it runs later, when the manager builds the screen.
    void start_menu(StoreLinks links = {}) {
        GameContent content = test_content();
        content.screens.add("menu", [links] { return std::make_unique<MainMenu>(MainMenuLayout{}, links); });
        content.tuning.SPLASH_SCENE = "menu";
        content.tuning.MAIN_SCENE = "menu";
        content.tuning.LEVEL_SCENE = "third";
        content.tuning.OPENING_SCENE = "third";
        start(std::move(content));
        // Two fades, out and in, plus a little slack, so that the menu is the current scene before
        // a test touches it.
        harness->advance(FADE_SECONDS * 2 + 0.1);
    }
    // Looks the scene up afresh on each call and needs the menu to be the current one; after a
    // change to "third" the cast gives null.
    MainMenu& menu() { return *dynamic_cast<MainMenu*>(manager().get_current_scene()); }
    // Snapshots with these keys, each starting its own day.
    void give_snapshots(std::initializer_list<int> days) {
        for (int day : days) {
            auto snapshot = std::make_shared<Progress>();
            snapshot->CURRENT_DAY = day;
            // Credits follow the day, so a test can tell which snapshot was loaded: day 2 gives
            // 200.
            snapshot->CREDITS = 100 * day;
            manager().PROGRESS[day] = snapshot;
        }
        // The menu was built before these snapshots existed, so it has to be told to read them.
        menu().show_progress();
        harness->frame();
    }
    bool shown(const std::string& path) {
        return dynamic_cast<engine::CanvasItem*>(menu().get_node(path))->is_visible();
    }
    // Clicks the node, then lets the page it opens lay itself out.
    void click(const char* path) {
        // A fatal failure in a helper leaves the helper alone; the calling test runs on, and the
        // streamed path says which click failed.
        ASSERT_TRUE(harness->click_node(menu().get_node(path))) << path;
        harness->frame();
    }
};

// Reads the texts in child order, so comparing them also checks the order of the buttons.
std::vector<std::string> day_button_texts(const MainMenu& menu) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < menu.get_day_buttons().get_child_count(); ++i)
        texts.push_back(dynamic_cast<engine::Button*>(menu.get_day_buttons().get_child(i))->get_shown_text());
    return texts;
}

}  // namespace

// The test world has no translations, so the key itself stands before the day.
TEST_F(MenuWorld, SnapshotsShowContinueAndTheDaysBeforeTheLast) {
    // A snapshot under key k is labelled with day k + 1. Keys 1, 2, 3 give "DAY 4" on the continue
    // label, from the last key, and "DAY 2" and "DAY 3" as buttons. A single key leaves no earlier
    // day to choose, so the select button stays hidden.
    struct Case {
        std::initializer_list<int> keys;
        bool continues;
        std::string label;
        bool selects;
        std::vector<std::string> days;
    };
    for (const Case& c : {Case{{}, false, "", false, {}}, Case{{1}, true, "DAY 2", false, {}},
                          Case{{1, 2, 3}, true, "DAY 4", true, {"DAY 2", "DAY 3"}}}) {
        start_menu();
        give_snapshots(c.keys);
        EXPECT_EQ(menu().get_continue_button().is_visible(), c.continues);
        EXPECT_EQ(menu().get_day_label().get_text(), c.label);
        EXPECT_EQ(menu().get_select_day_button().is_visible(), c.selects);
        EXPECT_EQ(day_button_texts(menu()), c.days);
    }
}

// The chosen day is held while the panel asks. No drops it at once though the panel is still
// shrinking, and Yes restores that day's snapshot.
TEST_F(MenuWorld, ADayButtonAsksAndNoShrinksThePanelAwayYesGoesBack) {
    start_menu();
    give_snapshots({1, 2, 3});
    click("Menu/SelectDay");
    EXPECT_TRUE(shown("DaySelection"));
    click("DaySelection/Days/Day1");
    ConfirmationPanel& panel = menu().get_confirmation();
    EXPECT_EQ(menu().get_chosen_day(), 1);
    EXPECT_TRUE(panel.is_visible());
    EXPECT_LT(panel.get_scale().x, 1);  // growing out of nothing
    harness->advance(ConfirmationPanel::GROW_SECONDS);
    EXPECT_FLOAT_EQ(panel.get_scale().x, 1);

    harness->click_node(&panel.get_no_button());
    EXPECT_FALSE(menu().get_chosen_day().has_value());
    // Half of the shrinking time: the panel must still be visible and larger than nothing, which
    // shows that it is not hidden at the click.
    harness->advance(ConfirmationPanel::GROW_SECONDS / 2);
    EXPECT_TRUE(panel.is_visible());
    EXPECT_GT(panel.get_scale().x, 0);
    // The other half and some slack, to get past the end where the scale reaches 0 and the panel
    // is hidden.
    harness->advance(ConfirmationPanel::GROW_SECONDS / 2 + 0.05);
    EXPECT_FALSE(panel.is_visible());
    EXPECT_EQ(panel.get_scale().x, 0);

    // The day page is still open after No, so another day can be chosen from it directly.
    click("DaySelection/Days/Day2");
    harness->advance(ConfirmationPanel::GROW_SECONDS);
    harness->click_node(&panel.get_yes_button());
    // The way back waits for the save delay first and only then fades out and in, so both spans
    // are added.
    harness->advance(SaveManager::GO_BACK_SAVE_DELAY + FADE_SECONDS * 2 + 0.1);
    EXPECT_EQ(current()->get_name(), "third");
    EXPECT_EQ(manager().CURRENT_DAY, 2);
    EXPECT_EQ(manager().CREDITS, 200);
    // Of keys 1, 2 and 3 the first two remain: going back to 2 drops the later snapshot and keeps
    // the chosen one.
    ASSERT_EQ(manager().PROGRESS.size(), 2u);
    EXPECT_EQ(manager().PROGRESS.rbegin()->first, 2);
}

// With no snapshots the click leads straight to the opening; with some, the panel asks and Yes
// clears them.
TEST_F(MenuWorld, ANewGameOverAPlaythroughAsksFirstAndWithoutOneStartsAtOnce) {
    start_menu();
    click("Menu/NewGame");
    harness->advance(FADE_SECONDS * 2 + 0.1);
    EXPECT_EQ(current()->get_name(), "third");

    start_menu();
    give_snapshots({1, 2});
    click("Menu/NewGame");
    // Day 0 stands for a new game here, which differs from holding no value, the state after No.
    EXPECT_EQ(menu().get_chosen_day(), 0);
    harness->advance(ConfirmationPanel::GROW_SECONDS);
    harness->click_node(&menu().get_confirmation().get_yes_button());
    // The progress is cleared by the click itself, before the fade has run.
    EXPECT_TRUE(manager().PROGRESS.empty());
    harness->advance(FADE_SECONDS * 2 + 0.1);
    EXPECT_EQ(current()->get_name(), "third");
    EXPECT_EQ(manager().CURRENT_DAY, 0);
}

TEST_F(MenuWorld, BackAndEscapeReturnToTheMenuFromEveryPage) {
    start_menu();
    for (const char* page : {"SettingsPage", "CreditsPage"}) {
        // Each page is opened twice, left once by its button and once by the key, so both ways
        // must bring the menu back.
        for (bool by_key : {false, true}) {
            click(page == std::string("SettingsPage") ? "Menu/Settings" : "Menu/Credits");
            EXPECT_TRUE(shown(page));
            EXPECT_FALSE(shown("Menu"));
            if (by_key) {
                harness->key_press(engine::Key::Escape);
                harness->key_release(engine::Key::Escape);
            } else {
                // The temporary string lives until the whole call ends, so the pointer stays valid
                // inside click().
                click((std::string(page) + "/Back").c_str());
            }
            EXPECT_FALSE(shown(page)) << page << by_key;
            EXPECT_TRUE(shown("Menu"));
        }
    }
}

// Only the first link is a web address. The empty one and the one with a file scheme must both
// leave their buttons hidden.
TEST_F(MenuWorld, LinkButtonsShowOnlyWithAWebAddress) {
    start_menu({"https://example.org/maker", "", "file:///etc/passwd"});
    EXPECT_TRUE(shown("Links/DeveloperPage"));
    EXPECT_FALSE(shown("Links/Community"));
    EXPECT_FALSE(shown("Links/StorePage"));
}

TEST_F(MenuWorld, ASliderSetsItsBusInDecibelsAndZeroSilencesIt) {
    start_menu();
    auto* slider = dynamic_cast<VolumeSlider*>(menu().get_node("SettingsPage/Sounds/MusicRow/MusicSlider"));
    ASSERT_NE(slider, nullptr);
    // The starting value is an amplitude: -6 dB is 10^(-6/20), about 0.50.
    EXPECT_NEAR(slider->get_value(), std::pow(10.0, -6.0 / 20), 0.01);
    auto& audio = *tree().find_service<engine::Audio>();
    // Zero stands between two audible values, so the last round also proves that the bus is
    // unmuted again.
    for (double amplitude : {0.25, 0.0, 1.0}) {
        slider->set_value(amplitude);
        EXPECT_DOUBLE_EQ(global().music, BusVolume::db_of(amplitude));
        EXPECT_DOUBLE_EQ(audio.bus_volume_db("Music"), global().music);
        EXPECT_EQ(audio.is_bus_muted("Music"), amplitude == 0) << amplitude;
    }
    // An amplitude of 0.25 is 20 * log10(0.25), about -12.04 dB.
    EXPECT_NEAR(BusVolume::db_of(0.25), -12.04, 0.01);
    // Zero has no finite logarithm, yet it must come back from decibels as exactly 0.
    EXPECT_EQ(BusVolume::amplitude_of(BusVolume::db_of(0)), 0);
}

TEST_F(MenuWorld, TheLanguageListOffersSixInOrderAndChoosingOneSwitchesTheLogo) {
    start_menu();
    auto* list = dynamic_cast<LanguageList*>(menu().get_node("SettingsPage/LanguageList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_item_count(), 6);
    EXPECT_EQ(list->get_item_text(5), "中文");
    EXPECT_EQ(list->get_selected(), 0);
    // Emits the signal by hand with an item index, so the handler is tested without opening the
    // list. Index 5 is the last of the six and gives "zh"; index 4 gives "ru".
    list->item_selected.emit(5);
    EXPECT_EQ(global().language, "zh");
    list->item_selected.emit(4);
    EXPECT_EQ(global().language, "ru");
}
