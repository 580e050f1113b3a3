#pragma once
// The computer on the player's desk: a screen as large as the view that slides up
// over the workplace. Its top tabs (case files, messages, database, settings,
// protocols) open day by day and carry a warning mark while they hold something new;
// beside the case files and the database stands the diagnostic panel with the still
// picture of the body and the list of its findings. Tab raises and lowers it, Escape
// lowers it or raises it on the settings. It lives as long as the level screen.

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/computer/computer_layout.h"
#include "game/records/catalogue_enum.h"
#include "game/records/picture_paths.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/singletons/computer_link.h"

namespace engine {
class Button;
class Label;
class Resources;
class Texture;
class Tween;
}  // namespace engine

namespace xenopsy {

class ComputerTool;
class Diagnostic;

namespace keys {
inline const TextKey DAY{"DAY"};
inline const TextKey TAB_CASES{"TAB_CASES"};
inline const TextKey TAB_MESSAGES{"TAB_MESSAGES"};
inline const TextKey TAB_DATABASE{"TAB_DATABASE"};
inline const TextKey TAB_SETTINGS{"TAB_SETTINGS"};
inline const TextKey TAB_PROTOCOLS{"TAB_PROTOCOLS"};
}  // namespace keys

class Computer : public engine::Control, public ComputerLink {
public:
    XENOPSY_ENUM(TOP_TABS, CASES, MESSAGES, DATABASE, SETTINGS, PROTOCOLS)

    static constexpr const char* NODE_NAME = "Computer";
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr double BLINK_DELAY_SECONDS = 0.5;
    static inline const SoundPath SHOW_SOUND{"audio/sounds/pickup.ogg"};
    static inline const SoundPath HIDE_SOUND{"audio/sounds/drop_2.wav"};
    static inline const PicturePath UPDATE_ICON{"images/icons/warning.png"};

    // A button to mark: a top tab's own (empty `button`), or the one of that name in the tab's panel.
    struct MarkTarget {
        TOP_TABS tab;
        std::string button;
        bool operator==(const MarkTarget&) const = default;
    };

    Computer(const ComputerLayout& layout, engine::Resources* resources);

    // --- the screen
    bool shown = true;
    TOP_TABS current_tab = TOP_TABS::DATABASE;
    void show_computer();
    void hide_computer();
    // Presses the button of `current_tab` alone and shows its panel (and the diagnostic with it when it has one).
    void _update_top_tabs();
    // The prop whose clouds the rising screen removes.
    void set_prop(ComputerTool* prop);

    // --- what the bench files here
    void add_analyzed_data(engine::Node* object, const std::string& preposition, const std::string& damage,
                           const Damaged* data) override;
    void start_drag(std::any data, std::unique_ptr<engine::Control> preview) override;

    // --- driven by the bus
    void take_snapshot();
    void clear_diagnostic();
    void add_time(const Damaged* data);

    // --- the new-content marks
    // The buttons the day marks, in the order they are listed (one may come twice).
    std::vector<MarkTarget> _show_update_icon() const;
    bool has_mark(const engine::Button& button) const;

    // --- parts
    engine::Button& get_tab_button(TOP_TABS tab) const { return *tab_buttons_[size_t(tab)]; }
    engine::Control& get_tab_panel(TOP_TABS tab) const { return *tab_panels_[size_t(tab)]; }
    Diagnostic& get_diagnostic() const { return *diagnostic_; }
    engine::Label& get_day_label() const { return *day_label_; }
    engine::Label& get_credit_label() const { return *credit_label_; }
    engine::Button& get_close_button() const { return *close_; }

    void enter_tree() override;
    void ready() override;
    void input(engine::InputEvent& event) override;

private:
    void build_top_tabs();
    // A top tab: its button, and `panel` shown under the tabs while the tab is current.
    void add_tab(TOP_TABS tab, const TextKey& title, std::unique_ptr<engine::Control> panel);
    // A tab's own panel, as large as the tabs' room.
    std::unique_ptr<engine::Control> sized(std::unique_ptr<engine::Control> panel) const;
    static std::string tab_name(TOP_TABS tab);
    void _on_tab_pressed(TOP_TABS tab);
    void _unlock_top_tabs();
    engine::Task<> _start_blink_btn(std::vector<MarkTarget> targets);
    engine::Button* mark_button(const MarkTarget& target) const;
    void set_mark(engine::Button& button, bool marked);
    void slide_to(float y);

    ComputerLayout layout_;
    engine::Resources* resources_;
    std::shared_ptr<engine::Texture> update_icon_;
    std::array<engine::Button*, 5> tab_buttons_{};
    std::array<engine::Control*, 5> tab_panels_{};
    Diagnostic* diagnostic_ = nullptr;
    engine::Label* day_label_ = nullptr;
    engine::Label* credit_label_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::NodeRef<ComputerTool> prop_;
    std::shared_ptr<engine::Tween> slide_;
    bool built_ = false;
};

}  // namespace xenopsy
