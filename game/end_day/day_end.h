#pragma once
// The day end: every body of the day paid from its result, the day's income, the
// credits, the cryo rent due and the story's progress. Closing charges the rent, then
// saves the next day's snapshot and opens it, or ends the game with the endings.

#include <string>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/end_day/body_result.h"
#include "game/end_day/day_pay.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class RichTextLabel;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

// The day end's id among the game's screens.
inline constexpr const char* DAY_END_SCREEN = "day_end";

// Where the day end puts its pieces (content/layouts/screens/day_end.json).
struct DayEndLayout {
    static constexpr const char* FILE = "layouts/screens/day_end.json";

    engine::Color background{0.02f, 0.03f, 0.07f};
    engine::Rect2 day_label{{660, 30}, {600, 70}};
    engine::Rect2 rows{{120, 120}, {1200, 760}};
    int row_separation = 12;
    BodyResultStyle row;
    engine::Rect2 income_label{{1380, 140}, {420, 60}};
    engine::Rect2 total_label{{1380, 260}, {420, 70}};
    engine::Rect2 difference_label{{1380, 340}, {420, 50}};
    engine::Rect2 rent_label{{1380, 440}, {420, 60}};
    engine::Rect2 rent_description{{1380, 510}, {420, 90}};
    engine::Rect2 progress_bar{{1380, 640}, {420, 36}};
    engine::Rect2 progress_number{{1380, 680}, {200, 50}};
    engine::Rect2 rate_label{{1600, 680}, {200, 50}};
    engine::Rect2 close_button{{1440, 900}, {300, 90}};
    int font_size = 40;
};

DayEndLayout load_day_end_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

class DayEnd : public engine::Control {
public:
    static constexpr double CLOSE_WAIT = 1.0;
    static constexpr const char* RENT_OVERDRAWN_SOUND = "audio/sounds/purchase_3.wav";
    static constexpr const char* RENT_PAID_SOUND = "audio/sounds/purchase_1.wav";

    explicit DayEnd(const DayEndLayout& layout);

    // --- on entry
    void ready() override;

    // --- what the player sees and presses
    const std::vector<BodyResult*>& get_rows() const { return rows_; }
    engine::Button& get_close_button() const { return *close_; }
    engine::Label& get_total_label() const { return *total_; }
    engine::Label& get_income_label() const { return *income_; }
    engine::Label& get_rent_label() const { return *rent_label_; }
    engine::Label& get_difference_label() const { return *difference_; }
    engine::Label& get_progress_number() const { return *progress_number_; }
    engine::Label& get_rate_label() const { return *rate_; }
    Money rent = 0;
    double percentage = 0;
    bool game_over = false;
    bool ending_quest = false;
    GameOver why_over = GameOver::no;

private:
    void quest_manager();
    void on_day_finished();
    void is_game_over();
    void pay_rent();
    void _on_close_pressed();
    engine::Task<> close_day();
    std::string tr(const std::string& key) const;

    DayEndLayout layout_;
    engine::Label* day_label_;
    engine::VBoxContainer* list_;
    std::vector<BodyResult*> rows_;
    engine::Label* income_;
    engine::Label* total_;
    engine::Label* difference_;
    engine::Label* rent_label_;
    engine::RichTextLabel* rent_description_;
    engine::ProgressBar* progress_;
    engine::Label* progress_number_;
    engine::Label* rate_;
    engine::Button* close_;
    engine::Control* pay_mark_;
};

}  // namespace xenopsy
