/*
 * Checks the sounds and flashes that buttons get from the sound manager, the single tooltip, and
 * the start of the game with its real content. Clicks go through the harness at screen positions,
 * and the result is read from the click player, the button's tint or the nodes in the tooltip
 * group. Steps of simulated time carry the flash, the splash and the fades to the moments that the
 * checks look at.
 */
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/music_player.h"
#include "engine/ui/button.h"
#include "game/records/catalogue_loader.h"
#include "game/records/game_tuning_loader.h"
#include "game/screens/game_screens.h"
#include "game/screens/main_menu.h"
#include "game/singletons/tooltip_panel.h"
#include "game_world.h"

using namespace xenopsy;

namespace {

engine::Button* add_button(engine::Node& screen, bool disabled) {
    auto* button = screen.make_child<engine::Button>("Button", "OK");
    // Position 100, 100 and size 200 by 80 put the centre at 200, 140, the point the tests click.
    button->set_rect({{100, 100}, {200, 80}});
    button->set_disabled(disabled);
    return button;
}

}  // namespace

TEST_F(GameWorld, AnEnabledButtonClicks) {
    start();
    // The test connects no sound to the button: being added to the running tree has to be enough
    // for it to get one.
    add_button(*manager().get_current_scene(), false);
    harness->click({200, 140});
    EXPECT_TRUE(sounds().get_click_player().is_playing());
    EXPECT_EQ(sounds().get_click_player().get_stream_path(), SoundManager::CLICK_SOUND.value());
}

TEST_F(GameWorld, ADisabledButtonRefusesWithItsSoundAndAFlash) {
    start();
    engine::Button* button = add_button(*manager().get_current_scene(), true);
    harness->click({200, 140});
    EXPECT_TRUE(sounds().get_click_player().is_playing());
    EXPECT_EQ(sounds().get_click_player().get_stream_path(), SoundManager::REFUSAL_SOUND.value());

    const engine::Color tint = engine::Color::hex(SoundManager::REFUSAL_TINT);
    // The flash takes one such period to reach the tint and a second one to return to white. Green
    // is the channel to watch, as red stays at 1 throughout.
    harness->advance(SoundManager::REFUSAL_FLASH_SECONDS);
    EXPECT_NEAR(button->get_modulate().g, tint.g, 1e-4);
    EXPECT_NEAR(button->get_modulate().r, 1.0f, 1e-4);
    harness->advance(SoundManager::REFUSAL_FLASH_SECONDS);
    EXPECT_NEAR(button->get_modulate().g, 1.0f, 1e-4);
}

TEST_F(GameWorld, AButtonThatReentersTheTreeKeepsOneSetOfHandlers) {
    start();
    engine::Button* button = add_button(*manager().get_current_scene(), false);
    // Taken after the button has entered the tree once, so these counts already include the
    // handlers it got on entry.
    const size_t wired = button->pressed.connection_count();
    const size_t refusals = button->pressed_while_disabled.connection_count();
    // Each move takes the button out of its parent and into another. A handler added again on
    // every entry would raise the counts and play the click more than once.
    button->reparent(&manager());
    button->reparent(manager().get_current_scene());
    EXPECT_EQ(button->pressed.connection_count(), wired);
    EXPECT_EQ(button->pressed_while_disabled.connection_count(), refusals);
}

TEST_F(GameWorld, OneTooltipAtATime) {
    start();
    global().show_tooltip("Vital limbs");
    global().show_tooltip("Skin");
    auto tips = tree().get_nodes_in_group(TooltipPanel::GROUP);
    // Checked before any frame runs, so the first tooltip must have left the group during the
    // second call and not at the end of the frame.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(dynamic_cast<TooltipPanel*>(tips.front())->get_label().get_text(), "Skin");
    harness->frame();
    EXPECT_EQ(tree().get_nodes_in_group(TooltipPanel::GROUP).size(), 1u);
    EXPECT_EQ(tips.front()->get_parent(), tree().root());

    global().hide_tooltip();
    // Leaving the group is immediate, while the node itself is looked for only after a frame, when
    // its removal has taken effect.
    EXPECT_TRUE(tree().get_nodes_in_group(TooltipPanel::GROUP).empty());
    harness->frame();
    EXPECT_EQ(tree().root()->find_child("Tooltip", false), nullptr);
}

TEST_F(GameWorld, TheShippedGameStartsOnTheSplashAndReachesTheMenu) {
    const engine::ContentPaths paths(XENOPSY_CONTENT_DIR);
    engine::FaultLog log;
    GameContent content;
    load_game_tuning(paths, content.tuning, {}, log);
    content.screens = make_game_screens(paths, log);
    // The tuning and the screens report to the same log, so an empty one means that both loaded
    // without a fault.
    ASSERT_TRUE(log.empty());
    start(std::move(content));
    EXPECT_EQ(manager().get_current_scene()->get_name(), "SplashScreen");
    harness->advance(2.0 + 0.5);
    auto* menu = dynamic_cast<MainMenu*>(manager().get_current_scene());
    ASSERT_NE(menu, nullptr);
    // The menu puts the settings into effect and starts the music.
    EXPECT_TRUE(sounds().get_music_player().is_playing());
    EXPECT_DOUBLE_EQ(tree().find_service<engine::Audio>()->bus_volume_db("Music"), global().music);
    harness->advance(0.5);  // the fade lifts
    harness->click_node(&menu->get_quit_button());
    EXPECT_TRUE(tree().quit_requested());
}
