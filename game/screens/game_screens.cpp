/*
 * Reads the layouts and registers, under each screen's id, a function that builds the screen from
 * its layout. Reading happens while the registry is made, so content faults reach the log at start
 * and not when a screen is first opened. The functions own copies of their layouts and can build a
 * screen any number of times.
 */
#include "game/screens/game_screens.h"

#include "engine/time/animation_json.h"
#include "game/screens/end_scene.h"
#include "game/screens/level_layout.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_menu.h"
#include "game/screens/opening_message.h"
#include "game/screens/opening_text.h"
#include "game/screens/splash_screen.h"
#include "game/singletons/loading_screen.h"

namespace xenopsy {

namespace {

// Reads the fade overlay's animations; a missing file is logged and gives an empty map, so the
// other screens are still registered.
std::map<std::string, engine::Animation> load_overlay_animations(const engine::ContentPaths& paths,
                                                                 engine::FaultLog& log) {
    const auto file = paths.resolve(LOADING_SCREEN_FILE);
    if (!file) {
        log.add(LOADING_SCREEN_FILE, "", "file not found");
        return {};
    }
    auto animations = engine::load_animations_file(*file, LOADING_SCREEN_FILE, log);
    // Checks for the default animation by name here, where the fault can still be logged against
    // its file; the rest of the map is returned either way.
    if (!animations.contains(LoadingScreen::DEFAULT_ANIMATION))
        log.add(LOADING_SCREEN_FILE, LoadingScreen::DEFAULT_ANIMATION, "missing");
    return animations;
}

}  // namespace

ScreenRegistry make_game_screens(const engine::ContentPaths& paths, engine::FaultLog& log) {
    ScreenRegistry screens;
    // The capture is evaluated once, at this call, and each overlay made later gets the same
    // animations.
    screens.set_overlay(
        [animations = load_overlay_animations(paths, log)] { return std::make_unique<LoadingScreen>(animations); });
    screens.add("splash", [layout = load_splash_layout(paths, log)] { return std::make_unique<SplashScreen>(layout); });
    screens.add("main_menu",
                [layout = load_main_menu_layout(paths, log)] { return std::make_unique<MainMenu>(layout); });
    // The opening story: the text screen in the opening slot, then each computer message by its id.
    const OpeningLayout opening = load_opening_layout(paths, log);
    screens.add("opening", [opening] { return std::make_unique<OpeningText>(opening); });
    // Layout and message are captured by value, because both the loop variable and the local
    // layout are gone by the time a screen is built.
    for (const OpeningMessageLayout& message : opening.messages)
        screens.add(message.id, [opening, message] { return std::make_unique<OpeningMessage>(opening, message); });
    // The one screen here without a layout to read.
    screens.add("ending", [] { return std::make_unique<EndScene>(); });
    screens.add("level", [layout = load_level_layout(paths, log)] { return std::make_unique<LevelScreen>(layout); });
    return screens;
}

}  // namespace xenopsy
