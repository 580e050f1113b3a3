#include "game/screens/game_screens.h"

#include "engine/time/animation_json.h"
#include "game/screens/end_scene.h"
#include "game/screens/level_layout.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_menu.h"
#include "game/screens/splash_screen.h"
#include "game/singletons/loading_screen.h"

namespace xenopsy {

namespace {

std::map<std::string, engine::Animation> load_overlay_animations(const engine::ContentPaths& paths,
                                                                 engine::FaultLog& log) {
    const auto file = paths.resolve(LOADING_SCREEN_FILE);
    if (!file) {
        log.add(LOADING_SCREEN_FILE, "", "file not found");
        return {};
    }
    auto animations = engine::load_animations_file(*file, LOADING_SCREEN_FILE, log);
    if (!animations.contains(LoadingScreen::DEFAULT_ANIMATION))
        log.add(LOADING_SCREEN_FILE, LoadingScreen::DEFAULT_ANIMATION, "missing");
    return animations;
}

}  // namespace

ScreenRegistry make_game_screens(const engine::ContentPaths& paths, engine::FaultLog& log) {
    ScreenRegistry screens;
    screens.set_overlay(
        [animations = load_overlay_animations(paths, log)] { return std::make_unique<LoadingScreen>(animations); });
    screens.add("splash", [layout = load_splash_layout(paths, log)] { return std::make_unique<SplashScreen>(layout); });
    screens.add("main_menu",
                [layout = load_main_menu_layout(paths, log)] { return std::make_unique<MainMenu>(layout); });
    screens.add("ending", [] { return std::make_unique<EndScene>(); });
    screens.add("level", [layout = load_level_layout(paths, log)] { return std::make_unique<LevelScreen>(layout); });
    return screens;
}

}  // namespace xenopsy
