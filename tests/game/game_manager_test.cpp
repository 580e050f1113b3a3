/*
 * Checks the start-up of the singletons, the scene changes of the game manager and the run of the
 * splash screen on simulated frames. The fixture's start() builds the world, change_scene asks for
 * another screen, and current() and overlay() show how far the switch has come. The fixture's fade
 * lasts FADE_SECONDS, so the number of frames stepped decides whether a check sees the old screen,
 * full black or the new screen. Handles taken with ref() turn false once their node is gone, which
 * tells a freed screen from a hidden or detached one.
 */
#include "engine/text/translation.h"
#include "engine/time/animation_player.h"
#include "engine/time/timer.h"
#include "engine/ui/screen_fade.h"
#include "game/screens/splash_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/level_generator.h"
#include "game/singletons/save_manager.h"
#include "game_world.h"

using namespace xenopsy;

namespace {

// Fixed frames in the fade of the test overlay.
constexpr int FADE_FRAMES = int(GameWorld::FADE_SECONDS * 60);

}  // namespace

TEST_F(GameWorld, StartUpOrdersTheSingletonsAndShowsTheSplashWithoutAFade) {
    start();
    const auto& root = *tree().root();
    const std::vector<std::string> order = {"SoundManager",   "Global",      "Data",
                                            "LevelGenerator", "SaveManager", "GameManager"};
    // Asserted before the loop, which indexes the root's children by this list; the equal count
    // also rules out an extra child.
    ASSERT_EQ(root.get_child_count(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(root.get_child(i)->get_name(), order[i]);

    // The generator found the species of Data, so Data was there first.
    const std::vector<AlienParams::RACES> races = {AlienParams::RACES::CYTHERON, AlienParams::RACES::NARL};
    // The fixture inserts NARL before CYTHERON, so the order expected here is not the order of
    // insertion.
    EXPECT_EQ(LevelGenerator::of(tree()).ALIENS_ARRAY, races);
    EXPECT_EQ(global().GAME_MANAGER.get(), &manager());
    // No save file yet: the defaults.
    EXPECT_EQ(global().sound, -6);
    EXPECT_EQ(global().music, -6);
    EXPECT_EQ(global().ambient, -6);
    EXPECT_EQ(global().language, "en");
    EXPECT_TRUE(manager().PROGRESS.empty());
    // The splash is there at once, with no overlay.
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->get_name(), "first");
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GameWorld, TheGameStateStartsAtItsStartValues) {
    start();
    EXPECT_EQ(manager().CREDITS, 0);
    EXPECT_EQ(manager().CURRENT_DAY, 0);
    EXPECT_EQ(manager().CURRENT_LEVEL, -1);
    const std::map<std::string, int> ending = {{"spouse", 0}, {"player", 4}, {"corp", 8}, {"world", 12}};
    // Comparing whole maps also fails on a missing or an extra key.
    EXPECT_EQ(manager().ENDING, ending);
    EXPECT_TRUE(manager().DAY_PROGRESS.empty() && manager().FILES.empty() && manager().VERIFIED_ALIENS.empty() &&
                manager().QUEST_PROGRESS.empty());
}

TEST_F(GameWorld, AFadedSwitchWaitsForBlackWhileTheOldScreenRunsThenLiftsTheFade) {
    start();
    auto old_screen = current()->ref<CountingScreen>();
    manager().change_scene("second");
    LoadingScreen* fade = overlay();
    ASSERT_NE(fade, nullptr);
    EXPECT_GT(fade->get_layer(), 0);

    // The fade takes 0.5 * 60 = 30 frames, so after 29 the overlay is just short of black. The old
    // screen must have counted the same 29, one for each frame.
    frames(FADE_FRAMES - 1);
    // Still fading: the old screen is current and runs on.
    EXPECT_EQ(manager().get_current_scene(), old_screen.get());
    EXPECT_EQ(old_screen->frames, FADE_FRAMES - 1);
    EXPECT_LT(fade->get_fade().get_modulate().a, 1.0f);

    harness->frame();
    // Black: the new screen took over and the old one is gone at the end of that frame.
    EXPECT_FLOAT_EQ(fade->get_fade().get_modulate().a, 1.0f);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->get_name(), "second");
    EXPECT_FALSE(old_screen);

    // The way back from black takes as long as the way in, after which the overlay has removed
    // itself.
    frames(FADE_FRAMES);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(current()->get_name(), "second");
}

TEST_F(GameWorld, KeepingTheOldScreenRunningHidesItInTheTree) {
    start();
    auto old_screen = current()->ref<CountingScreen>();
    // With the second argument false the switch happens inside the call, so the checks below need
    // no frame first. The last argument keeps the old screen in the tree; the next test leaves it
    // at its default and gets a detached screen instead.
    manager().change_scene("second", false, false, true);
    ASSERT_TRUE(old_screen);
    EXPECT_TRUE(old_screen->is_inside_tree());
    EXPECT_FALSE(old_screen->is_visible());
    EXPECT_EQ(current()->get_name(), "second");
    const int before = old_screen->frames;
    frames(3);
    // Hiding stops the drawing only: the old screen still processes once for each frame.
    EXPECT_EQ(old_screen->frames, before + 3);
}

TEST_F(GameWorld, NeitherFreeingNorKeepingDetachesTheOldScreenAlive) {
    start();
    auto old_screen = current()->ref<CountingScreen>();
    manager().change_scene("second", false, false);
    frames(2);
    ASSERT_TRUE(old_screen);
    EXPECT_FALSE(old_screen->is_inside_tree());
    // The manager's list holds the detached screen, which is why the handle stays valid outside
    // the tree.
    ASSERT_EQ(manager().get_detached_scenes().size(), 1u);
    EXPECT_EQ(manager().get_detached_scenes().front().get(), old_screen.get());
    // Two frames have passed since the switch, but a node outside the tree is not processed, so
    // the count stays at zero.
    EXPECT_EQ(old_screen->frames, 0);
}

TEST_F(GameWorld, AnUnknownScreenChangesNothing) {
    start();
    CountingScreen* splash = current();
    manager().change_scene("nowhere");
    // Three fade lengths are 90 frames, more than the 60 of a full fade in and out, so a switch
    // that merely came late would show as well.
    frames(FADE_FRAMES * 3);
    EXPECT_EQ(current(), splash);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GameWorld, AnOverlayWithoutItsAnimationSwitchesAtOnce) {
    auto content = test_content();
    content.screens.set_overlay(
        [] { return std::make_unique<LoadingScreen>(std::map<std::string, engine::Animation>{}); });
    // The overlay has an empty animation map and so nothing to play; the manager must not wait for
    // a black that never comes.
    start(std::move(content));
    manager().change_scene("second");
    EXPECT_EQ(current()->get_name(), "second");
    harness->frame();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GameWorld, TheOverlayLiftsAFadeNobodyFinished) {
    start();
    auto* fade = manager().make_child<LoadingScreen>(fade_animations());
    ASSERT_TRUE(fade->start_transition());
    EXPECT_FALSE(fade->get_timer().is_stopped());
    auto handle = fade->ref<LoadingScreen>();
    // Nobody ends the transition here, so the overlay's own timer has to. The wait covers that
    // timer, the fade back and a margin of 0.1 seconds.
    harness->advance(LoadingScreen::TIMER_SECONDS + FADE_SECONDS + 0.1);
    EXPECT_FALSE(handle);
}

TEST_F(GameWorld, BusListenersRunInTheOrderTheyConnected) {
    start();
    std::vector<std::string> calls;
    global().level_finished.connect([&] { calls.push_back("grading"); });
    global().level_finished.connect([&] { calls.push_back("verdict"); });
    global().level_finished.connect([&] { calls.push_back("report"); });
    global().level_finished.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"grading", "verdict", "report"}));
}

TEST_F(GameWorld, TheSplashFadesThenOpensTheMenuAndMarksItselfDone) {
    auto content = test_content();
    // Takes the place of the counting screen that the fixture registered as "first", the id its
    // SPLASH_SCENE names.
    content.screens.add("first", [] { return std::make_unique<SplashScreen>(SplashLayout{}); });
    start(std::move(content));
    // current() would give null here, since it casts to CountingScreen and this screen is a real
    // SplashScreen.
    auto* splash = dynamic_cast<SplashScreen*>(manager().get_current_scene());
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->get_overlay().get_modulate().a, 1.0f);
    harness->advance(SplashScreen::REVEAL_SECONDS);
    EXPECT_NEAR(splash->get_overlay().get_modulate().a, 0.0f, 1e-4);
    // Ends one frame before the splash is through, so the flag must still be unset; the next
    // single frame sets it.
    harness->advance(SplashScreen::HOLD_SECONDS + SplashScreen::HIDE_SECONDS - 1.0 / 60);
    EXPECT_FALSE(global().splash);
    harness->frame();
    EXPECT_TRUE(global().splash);
    // The faded switch to the menu is under way.
    EXPECT_NE(overlay(), nullptr);
    // One fade length brings the overlay to black, where the switch happens. The new screen is a
    // CountingScreen again, so current() finds it.
    harness->advance(FADE_SECONDS);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->get_name(), "second");
}

TEST(SplashScreen, TheLogoFollowsTheLanguage) {
    EXPECT_EQ(SplashScreen::logo_for("zh").value(), "images/cn_logo.png");
    EXPECT_EQ(SplashScreen::logo_for("en").value(), "images/logo.png");
    EXPECT_EQ(SplashScreen::logo_for("ja").value(), "images/logo.png");
}

TEST_F(GameWorld, DataTranslatesItsTextsThroughTheTree) {
    write("locale/en.po", "msgid \"YES\"\nmsgstr \"Yes\"\n");
    // Builds the harness by hand because start() adds no translation service. The service goes in
    // before the singletons, and the file it reads is already written to the scratch folder.
    harness = std::make_unique<engine::Harness>();
    tree().add_service(std::make_unique<engine::Translation>(engine::ContentPaths(dir)));
    xenopsy::add_singletons(tree(), test_content());
    EXPECT_EQ(Data::of(tree()).tr("YES"), "Yes");
}
