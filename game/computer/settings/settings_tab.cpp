/*
 * Lays out the settings tab as one column: sound sliders, language list, window mode box and a row
 * of buttons. The sliders, the list and the link buttons carry out their own changes, so this
 * class handles only the presses of Menu and Exit.
 */
#include "game/computer/settings/settings_tab.h"

#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "game/computer/settings/language_list.h"
#include "game/computer/settings/link_button.h"
#include "game/computer/settings/settings_keys.h"
#include "game/computer/settings/sound_settings.h"
#include "game/computer/settings/window_mode_box.h"
#include "game/singletons/game_manager.h"

namespace xenopsy {

SettingsTab::SettingsTab(engine::Vec2 size, StoreLinks links) : engine::Control("Settings") {
    set_rect({{0, 0}, size});
    set_mouse_filter(engine::MouseFilter::Ignore);
    auto* column = make_child<engine::VBoxContainer>("Column");
    const float margin = 60;
    column->set_rect({{margin, margin}, {size.x - 2 * margin, size.y - 2 * margin}});
    column->set_separation(20);
    // The slider gets the tab's width less 500, but at least 200: a tab 1200 wide gives 700, while
    // one 600 wide would give 100 and so gets 200.
    column->make_child<SoundSettings>(engine::Vec2{260, 0}, engine::Vec2{std::max(200.0f, size.x - 500), 40});
    column->make_child<LanguageList>();
    column->make_child<WindowModeBox>();
    auto* buttons = column->make_child<engine::HBoxContainer>("Buttons");
    buttons->set_separation(20);
    auto* menu = buttons->make_child<engine::Button>("Menu");
    menu->set_text_key(keys::MENU.value());
    menu->pressed.connect(this, [this] { _on_menu_pressed(); });
    auto* exit = buttons->make_child<engine::Button>("Exit");
    exit->set_text_key(keys::EXIT.value());
    exit->pressed.connect(this, [this] { _on_exit_pressed(); });
    buttons->make_child<LinkButton>("DeveloperPage", keys::DEVELOPER_PAGE.value(), links.developer);
    buttons->make_child<LinkButton>("Community", keys::COMMUNITY.value(), links.community);
}

void SettingsTab::_on_menu_pressed() {
    GameManager& manager = GameManager::of(*this);
    manager.change_scene(manager.MAIN_SCENE);
}

void SettingsTab::_on_exit_pressed() {
    // The platform service is asked first when there is one; without it the scene tree is told to
    // quit, so Exit does not depend on a platform.
    if (auto* platform = get_tree()->find_service<engine::Platform>())
        platform->quit();
    else
        get_tree()->quit();
}

}  // namespace xenopsy
