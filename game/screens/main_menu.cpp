/*
 * Builds the main menu and its three pages once, in the constructor, and afterwards only switches
 * their visibility. Entering the tree loads the save, sets the locale and then fits the buttons to
 * the stored snapshots. Choices that cost progress leave a day in chosen_day and ask the
 * confirmation panel; its answer either clears the day or starts the matching playthrough. The
 * ways into the game end in a scene change through GameManager, while leaving a page saves first
 * and then shows the menu again.
 */
#include "game/screens/main_menu.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/task/task_scope.h"
#include "engine/text/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/computer/computer.h"
#include "game/computer/settings/language_list.h"
#include "game/computer/settings/link_button.h"
#include "game/computer/settings/settings_keys.h"
#include "game/computer/settings/sound_settings.h"
#include "game/computer/settings/window_mode_box.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"
#include "game/screens/confirmation_panel.h"
#include "game/screens/menu_keys.h"
#include "game/screens/splash_screen.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/save_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

// Starts from the defaults in MainMenuLayout and reads the file over them; a record that is not
// valid leaves the defaults whole.
MainMenuLayout load_main_menu_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    MainMenuLayout layout;
    engine::ContentReader record(read_content_file(paths, MainMenuLayout::FILE, log), MainMenuLayout::FILE, log);
    if (record.valid()) {
        record.read("background", layout.background);
        record.read("logo_position", layout.logo_position, SCREEN_PLACE);
        read_rect(record, "column", layout.column);
        read_rect(record, "page", layout.page);
        read_rect(record, "confirmation", layout.confirmation);
        record.read("link_position", layout.link_position, SCREEN_PLACE);
        // This lower limit is looser than the one in make_day_buttons: a width of 60 is within
        // bounds here, but the button is still made 100 wide.
        record.read("day_button_size", layout.day_button_size, engine::Limits<float>{50, 1000});
        record.read("day_columns", layout.day_columns, engine::between(1, 20));
    }
    return layout;
}

namespace {

// "Day 4": the translated word and a day counted from 1.
std::string day_text(const engine::Node& node, int day_key) {
    // Key 3 gives the number 4. Without a translation service the raw key stands in for the word.
    const auto* translation = node.get_tree()->find_service<engine::Translation>();
    const std::string word = translation ? translation->tr(keys::DAY.value()) : keys::DAY.value();
    return word + " " + std::to_string(day_key + 1);
}

}  // namespace

// Pages and buttons must all exist before ready() runs, because show_progress and ready_texts use
// their pointers unchecked.
MainMenu::MainMenu(const MainMenuLayout& layout, StoreLinks links) : engine::Control("MainMenu"), layout_(layout) {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    make_child<engine::ColorRect>("Background", layout.background)->set_size(canvas);
    logo_ = make_child<engine::Sprite2D>("Logo");
    logo_->set_position(layout.logo_position);

    // The menu itself.
    menu_ = make_column("Menu", layout.column);
    // The order of these calls is the order of the column, so the day label sits right under the
    // continue button it describes.
    continue_ = add_button(*menu_, "Continue", keys::CONTINUE.value());
    day_label_ = menu_->make_child<engine::Label>("DayLabel");
    day_label_->set_horizontal_alignment(engine::HAlign::Center);
    select_day_ = add_button(*menu_, "SelectDay", keys::SELECT_DAY.value());
    engine::Button* new_game = add_button(*menu_, "NewGame", keys::NEW_GAME.value());
    engine::Button* settings = add_button(*menu_, "Settings", keys::SETTINGS.value());
    engine::Button* credits = add_button(*menu_, "Credits", keys::CREDITS.value());
    quit_ = add_button(*menu_, "Exit", keys::EXIT.value());
    continue_->pressed.connect(this, [this] { _on_continue_pressed(); });
    new_game->pressed.connect(this, [this] { _on_new_game_pressed(); });
    quit_->pressed.connect(this, [this] { _on_quit_pressed(); });

    auto* link_column = make_child<engine::VBoxContainer>("Links");
    link_column->set_position(layout.link_position);
    link_column->make_child<LinkButton>("DeveloperPage", keys::DEVELOPER_PAGE.value(), links.developer);
    link_column->make_child<LinkButton>("Community", keys::COMMUNITY.value(), links.community);
    link_column->make_child<LinkButton>("StorePage", keys::STORE_PAGE.value(), links.store);

    // The settings page.
    settings_ = make_column("SettingsPage", layout.page);
    settings_->make_child<SoundSettings>();
    auto* language = settings_->make_child<LanguageList>();
    // The day texts are set as finished strings, not as keys, and the logo depends on the
    // language, so both are made again here.
    language->language_chosen.connect(this, [this](const std::string& code) {
        set_logo(code);
        ready_texts();
    });
    settings_->make_child<WindowModeBox>();

    // The day selection page.
    day_selection_ = make_column("DaySelection", layout.page);
    days_ = day_selection_->make_child<engine::GridContainer>("Days", layout.day_columns);

    // The credits page.
    credits_ = make_column("CreditsPage", layout.page);
    auto* credits_text = credits_->make_child<engine::Label>("Text");
    credits_text->set_text_key(keys::CREDITS_TEXT.value());
    credits_text->set_autowrap(true);
    credits_text->set_custom_minimum_size({layout.page.size.x, 0});

    // Runs after the pages have their content, which puts Back at the end of each column. A new
    // page belongs in this list and in the one in show_page, or it would neither start hidden nor
    // close.
    for (engine::Control* page : {settings_, day_selection_, credits_}) {
        page->set_visible(false);
        add_button(*page, "Back", keys::BACK.value())->pressed.connect(this, [this] { _on_back_pressed(); });
    }
    select_day_->pressed.connect(this, [this] { show_page(day_selection_); });
    settings->pressed.connect(this, [this] { show_page(settings_); });
    credits->pressed.connect(this, [this] { show_page(credits_); });

    save_notice_ = make_child<engine::Label>("SaveNotice");
    // A strip along the bottom edge: on a canvas 1080 high it runs from 1020 to 1068.
    save_notice_->set_rect({{0, canvas.y - 60}, {canvas.x, 48}});
    save_notice_->set_horizontal_alignment(engine::HAlign::Center);
    save_notice_->set_font_color(engine::Color::hex("ff91b8"));

    confirmation_ = make_child<ConfirmationPanel>(layout.confirmation);
    confirmation_->confirmed.connect(this, [this] { _on_confirmed(); });
    // Declining forgets the day, so a later confirmation cannot act on an old choice.
    confirmation_->declined.connect(this, [this] { chosen_day.reset(); });
}

engine::VBoxContainer* MainMenu::make_column(const std::string& name, engine::Rect2 rect) {
    auto* column = make_child<engine::VBoxContainer>(name);
    column->set_rect(rect);
    column->set_separation(16);
    return column;
}

engine::Button* MainMenu::add_button(engine::Control& parent, const std::string& name, const std::string& key) {
    auto* button = parent.make_child<engine::Button>(name);
    button->set_text_key(key);
    return button;
}

// The save is loaded before anything else, as the language, the snapshots and the notice are all
// read after it.
void MainMenu::ready() {
    SaveManager::of(*this).load_game();
    Global& global = Global::of(*this);
    if (auto* translation = get_tree()->find_service<engine::Translation>()) translation->set_locale(global.language);
    set_logo(global.language);

    // A fresh start of the playthrough's running state; the snapshots keep theirs.
    GameManager& manager = GameManager::of(*this);
    manager.CREDITS = 0;
    manager.FILES.clear();
    manager.VERIFIED_ALIENS.clear();
    manager.QUEST_PROGRESS.clear();

    show_progress();
    SoundManager::of(*this).shuffle_songs();
    if (auto notice = SaveManager::of(*this).take_notice()) save_notice_->set_text(*notice);
}

// Call it again whenever the snapshots change. The buttons are made before ready_texts, which is
// what gives them their text.
void MainMenu::show_progress() {
    const GameManager& manager = GameManager::of(*this);
    continue_->set_visible(!manager.PROGRESS.empty());
    // One snapshot is reached by Continue alone, so the day page needs two: none shows neither
    // button, one shows Continue, two show both.
    select_day_->set_visible(manager.PROGRESS.size() > 1);
    // A column does not hear of its children's visibility.
    menu_->queue_sort();
    make_day_buttons();
    ready_texts();
}

// Needs no rebuilding of the buttons, so a language change can call it alone. The label counts
// from CURRENT_DAY of the last snapshot, the buttons from the day in their own names.
void MainMenu::ready_texts() {
    const GameManager& manager = GameManager::of(*this);
    day_label_->set_text(manager.PROGRESS.empty() ? ""
                                                  : day_text(*this, manager.PROGRESS.rbegin()->second->CURRENT_DAY));
    // The day is read back from the node's name: "Day3" loses its first three letters, 3 is parsed
    // and the text shows day 4. The names given in make_day_buttons must keep that form, since
    // std::stoi throws on anything that is not a number.
    for (size_t i = 0; i < days_->get_child_count(); ++i)
        if (auto* button = dynamic_cast<engine::Button*>(days_->get_child(i)))
            button->set_text(day_text(*this, std::stoi(button->get_name().substr(3))));
}

// Old buttons go first, so repeated calls do not pile up duplicates.
void MainMenu::make_day_buttons() {
    while (days_->get_child_count() > 0) days_->remove_child(days_->get_child(0));
    const GameManager& manager = GameManager::of(*this);
    // Also guards the loop below: with no snapshots, std::next would step past the end of the map.
    // With days 0, 1 and 2 stored, the buttons are for 0 and 1.
    if (manager.PROGRESS.size() < 2) return;
    // Every snapshot but the last, which continue reaches.
    for (auto it = manager.PROGRESS.begin(); std::next(it) != manager.PROGRESS.end(); ++it) {
        const int day = it->first;
        auto* button = days_->make_child<engine::Button>("Day" + std::to_string(day));
        // Never smaller than a comfortable target.
        button->set_custom_minimum_size(
            {std::max(layout_.day_button_size.x, 100.0f), std::max(layout_.day_button_size.y, 50.0f)});
        button->pressed.connect(this, [this, day] { _on_day_pressed(day); });
    }
}

// Null means the menu itself. Exactly one of the menu and the pages is visible afterwards, which
// input() relies on.
void MainMenu::show_page(engine::Control* page) {
    menu_->set_visible(page == nullptr);
    for (engine::Control* each : {settings_, day_selection_, credits_}) each->set_visible(each == page);
}

// Without the resources service the logo keeps the texture it has.
void MainMenu::set_logo(const std::string& language) {
    if (auto* resources = get_tree()->find_service<engine::Resources>())
        logo_->set_texture(resources->load_texture(SplashScreen::logo_for(language)));
}

// A hidden menu means that a page is open, so Escape acts as its Back button. On the menu itself
// the key is left unhandled for others.
void MainMenu::input(engine::InputEvent& event) {
    if (!event.is_key_pressed(engine::Key::Escape) || menu_->is_visible()) return;
    event.handled = true;
    _on_back_pressed();
}

// The day is set after load_new_game, so it holds whatever the reset writes to the state.
void MainMenu::go_to_day(int day) {
    SaveManager::of(*this).load_new_game();
    GameManager& manager = GameManager::of(*this);
    manager.CURRENT_DAY = day;
    manager.change_scene(manager.LEVEL_SCENE);
}

// With no snapshots there is nothing to lose and the opening starts at once. Otherwise 0 is kept
// as the choice and the rest happens in _on_confirmed.
void MainMenu::_on_new_game_pressed() {
    GameManager& manager = GameManager::of(*this);
    if (manager.PROGRESS.empty()) {
        SaveManager::of(*this).load_new_game();
        manager.change_scene(manager.OPENING_SCENE);
        return;
    }
    chosen_day = 0;
    confirmation_->ask(keys::CONFIRM_LOST_ALL_PROGRESS.value());
}

// When no snapshot can be restored the player stays in the menu.
void MainMenu::_on_continue_pressed() {
    if (!SaveManager::of(*this).restore_snapshot()) return;
    GameManager& manager = GameManager::of(*this);
    manager.change_scene(manager.LEVEL_SCENE);
}

void MainMenu::_on_day_pressed(int day) {
    chosen_day = day;
    confirmation_->ask(keys::CONFIRM_LOST_PROGRESS.value());
}

void MainMenu::_on_back_pressed() {
    SaveManager::of(*this).save_game();
    show_page(nullptr);
}

// Day 0 means a new game, whichever button chose it, and leads to the opening; a higher day goes
// back to its snapshot. Without a choice the signal is ignored.
void MainMenu::_on_confirmed() {
    if (!chosen_day) return;
    const int day = *chosen_day;
    GameManager& manager = GameManager::of(*this);
    if (day > 0) {
        start(go_back(day));
        return;
    }
    SaveManager::of(*this).load_new_game();
    manager.change_scene(manager.OPENING_SCENE);
}

// A task, because going back has to finish before the level scene is opened on the restored state.
engine::Task<> MainMenu::go_back(int day) {
    co_await SaveManager::of(*this).go_back_to_day(day);
    GameManager& manager = GameManager::of(*this);
    manager.change_scene(manager.LEVEL_SCENE);
}

// The platform service gets the request when there is one; the tree's own quit is the fallback.
void MainMenu::_on_quit_pressed() {
    if (auto* platform = get_tree()->find_service<engine::Platform>())
        platform->quit();
    else
        get_tree()->quit();
}

}  // namespace xenopsy
