#pragma once
// The main menu: continue, day selection, a new game, settings, credits and the
// way out, with the confirmation before a playthrough is lost. Every page's back
// button (and Escape) returns to the menu and writes the save.

#include <optional>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/records/store_links.h"

namespace engine {
class Button;
class GridContainer;
class Label;
class Sprite2D;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

class ConfirmationPanel;
class LanguageList;

// Where the menu puts its pieces (content/layouts/screens/main_menu.json).
struct MainMenuLayout {
    static constexpr const char* FILE = "layouts/screens/main_menu.json";

    engine::Color background = engine::BLACK;
    engine::Vec2 logo_position{960, 300};
    // The column of the menu's buttons, and of each page.
    engine::Rect2 column{{760, 520}, {400, 520}};
    engine::Rect2 page{{460, 480}, {1000, 560}};
    engine::Rect2 confirmation{{560, 390}, {800, 300}};
    engine::Vec2 link_position{1500, 900};
    engine::Vec2 day_button_size{100, 50};
    int day_columns = 5;
};

MainMenuLayout load_main_menu_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

class MainMenu : public engine::Control {
public:
    MainMenu(const MainMenuLayout& layout, StoreLinks links = StoreLinks::of_build());

    engine::Button& get_continue_button() const { return *continue_; }
    engine::Label& get_day_label() const { return *day_label_; }
    engine::Button& get_select_day_button() const { return *select_day_; }
    engine::GridContainer& get_day_buttons() const { return *days_; }
    engine::Button& get_quit_button() const { return *quit_; }
    // One line, once: the save could not be read and where it was kept.
    engine::Label& get_save_notice() const { return *save_notice_; }
    ConfirmationPanel& get_confirmation() const { return *confirmation_; }
    // The day awaiting confirmation: 0 for a new game, nothing when none is asked.
    const std::optional<int>& get_chosen_day() const { return chosen_day; }

    // Continue, its day label and the day buttons, as the snapshots stand.
    void show_progress();
    // Starts day `day` of a new playthrough.
    void go_to_day(int day);

    void ready() override;
    void input(engine::InputEvent& event) override;

private:
    engine::VBoxContainer* make_column(const std::string& name, engine::Rect2 rect);
    engine::Button* add_button(engine::Control& parent, const std::string& name, const std::string& key);
    void make_day_buttons();
    void show_page(engine::Control* page);
    void set_logo(const std::string& language);
    // The texts built from the locale: the day label and the day buttons.
    void ready_texts();

    void _on_new_game_pressed();
    void _on_continue_pressed();
    void _on_day_pressed(int day);
    void _on_back_pressed();
    void _on_confirmed();
    void _on_quit_pressed();
    engine::Task<> go_back(int day);

    MainMenuLayout layout_;
    std::optional<int> chosen_day;
    engine::Sprite2D* logo_;
    engine::VBoxContainer* menu_;
    engine::Button* continue_;
    engine::Label* day_label_;
    engine::Button* select_day_;
    engine::Button* quit_;
    engine::Control* settings_;
    engine::Control* day_selection_;
    engine::GridContainer* days_;
    engine::Control* credits_;
    engine::Label* save_notice_;
    ConfirmationPanel* confirmation_;
};

}  // namespace xenopsy
