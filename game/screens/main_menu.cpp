#include "game/screens/main_menu.h"

#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/text/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"
#include "game/screens/splash_screen.h"
#include "game/singletons/global.h"
#include "game/singletons/save_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

MainMenuLayout load_main_menu_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    MainMenuLayout layout;
    engine::ContentReader record(read_content_file(paths, MainMenuLayout::FILE, log), MainMenuLayout::FILE, log);
    if (record.valid()) {
        record.read("background", layout.background);
        record.read("logo_position", layout.logo_position, SCREEN_PLACE);
        record.read("notice_position", layout.notice_position, SCREEN_PLACE);
        record.read("notice_size", layout.notice_size, SCREEN_PLACE);
        record.read("notice", layout.notice);
        record.read("quit_position", layout.quit_position, SCREEN_PLACE);
        record.read("quit_size", layout.quit_size, SCREEN_PLACE);
        record.read("quit_text", layout.quit_text);
    }
    return layout;
}

MainMenu::MainMenu(const MainMenuLayout& layout) : engine::Control("MainMenu") {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    make_child<engine::ColorRect>("Background", layout.background)->set_size(canvas);
    logo_ = make_child<engine::Sprite2D>("Logo");
    logo_->set_position(layout.logo_position);
    notice_ = make_child<engine::Label>("Notice", layout.notice);
    notice_->set_rect({layout.notice_position, layout.notice_size});
    notice_->set_autowrap(true);
    notice_->set_horizontal_alignment(engine::HAlign::Center);
    save_notice_ = make_child<engine::Label>("SaveNotice");
    save_notice_->set_rect({{0, canvas.y - 60}, {canvas.x, 48}});
    save_notice_->set_horizontal_alignment(engine::HAlign::Center);
    save_notice_->set_font_color(engine::Color::hex("ff91b8"));
    quit_ = make_child<engine::Button>("Exit", layout.quit_text);
    quit_->set_rect({layout.quit_position, layout.quit_size});
    quit_->pressed.connect(this, [this] { _on_quit_pressed(); });
}

void MainMenu::ready() {
    // The player's language and volumes take effect here, as the menu is where they are set.
    const Global& global = Global::of(*this);
    const std::string language = global.language;
    if (auto* translation = get_tree()->find_service<engine::Translation>()) translation->set_locale(language);
    if (auto* audio = get_tree()->find_service<engine::Audio>()) {
        audio->set_bus_volume_db("Sound", global.sound);
        audio->set_bus_volume_db("Music", global.music);
        audio->set_bus_volume_db("Ambient", global.ambient);
    }
    // The same logo as the splash, in the player's language.
    if (auto* resources = get_tree()->find_service<engine::Resources>())
        logo_->set_texture(resources->load_texture(SplashScreen::logo_for(language)));
    SoundManager::of(*this).shuffle_songs();
    if (auto notice = SaveManager::of(*this).take_notice()) save_notice_->set_text(*notice);
}

void MainMenu::_on_quit_pressed() {
    if (auto* platform = get_tree()->find_service<engine::Platform>())
        platform->quit();
    else
        get_tree()->quit();
}

}  // namespace xenopsy
