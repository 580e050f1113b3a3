/*
 * Shows the logo on a plain background under an overlay whose alpha carries the fade. The
 * constructor builds the nodes from the layout that load_splash_layout() reads; ready() then picks
 * the logo texture and starts run(), which waits for the whole fade before it sets Global's splash
 * flag and asks the game manager for the main scene.
 */
#include "game/screens/splash_screen.h"

#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/screen_fade.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"

namespace xenopsy {

SplashLayout load_splash_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    SplashLayout layout;
    engine::ContentReader record(read_content_file(paths, SplashLayout::FILE, log), SplashLayout::FILE, log);
    // A record that is not valid leaves the defaults of SplashLayout in place: black, with the
    // logo at (960, 540).
    if (record.valid()) {
        record.read("background", layout.background);
        record.read("logo_position", layout.logo_position, SCREEN_PLACE);
    }
    return layout;
}

SplashScreen::SplashScreen(const SplashLayout& layout) : engine::Control("SplashScreen") {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    auto* background = make_child<engine::ColorRect>("Background", layout.background);
    background->set_size(canvas);
    logo_ = make_child<engine::Sprite2D>("Logo");
    logo_->set_position(layout.logo_position);
    overlay_ = make_child<engine::ScreenFade>("Overlay");
}

// Only the exact code "zh" selects CN_LOGO; a longer form such as "zh_CN" would get LOGO.
const PicturePath& SplashScreen::logo_for(const std::string& language) { return language == "zh" ? CN_LOGO : LOGO; }

void SplashScreen::ready() {
    const Global& global = Global::of(*this);
    if (auto* resources = get_tree()->find_service<engine::Resources>())
        logo_->set_texture(resources->load_texture(logo_for(global.language)));
    start(run());
}

engine::Task<> SplashScreen::run() {
    // The steps run in sequence: alpha to 0 in 1 s, a rest of 0.5 s, alpha back to 1 in 0.5 s, so
    // the scene change comes after about 2 s.
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Sine).set_ease(engine::Ease::InOut);
    tween->tween_property(overlay_, "modulate:a", 0.0f, REVEAL_SECONDS);
    tween->tween_interval(HOLD_SECONDS);
    tween->tween_property(overlay_, "modulate:a", 1.0f, HIDE_SECONDS);
    co_await engine::next(tween->finished);
    Global& global = Global::of(*this);
    global.splash = true;
    if (GameManager* manager = global.GAME_MANAGER.get()) manager->change_scene(manager->MAIN_SCENE);
}

}  // namespace xenopsy
