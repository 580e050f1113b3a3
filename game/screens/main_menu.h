#pragma once
// The main menu. For now it opens on the logo, says which parts of the game are
// still to come, and lets the player quit.

#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
class Sprite2D;
}  // namespace engine

namespace xenopsy {

// Where the menu puts its pieces and what it says (content/layouts/screens/main_menu.json).
struct MainMenuLayout {
    static constexpr const char* FILE = "layouts/screens/main_menu.json";

    engine::Color background = engine::BLACK;
    engine::Vec2 logo_position{960, 300};
    engine::Vec2 notice_position{360, 560};
    engine::Vec2 notice_size{1200, 200};
    std::string notice;
    engine::Vec2 quit_position{860, 860};
    engine::Vec2 quit_size{200, 72};
    std::string quit_text = "Exit";
};

MainMenuLayout load_main_menu_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

class MainMenu : public engine::Control {
public:
    explicit MainMenu(const MainMenuLayout& layout);

    engine::Label& get_notice() const { return *notice_; }
    // One line, once: the save could not be read and where it was kept.
    engine::Label& get_save_notice() const { return *save_notice_; }
    engine::Button& get_quit_button() const { return *quit_; }

    void ready() override;

private:
    void _on_quit_pressed();

    engine::Sprite2D* logo_;
    engine::Label* notice_;
    engine::Label* save_notice_;
    engine::Button* quit_;
};

}  // namespace xenopsy
