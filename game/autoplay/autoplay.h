#pragma once
// The bot that plays a working day as a player does, through the game's own input
// alone: it pulls the lever for the first body, works each body on the table with the
// tools the day offers, pulls the lever again, and goes on to the end of the day. It
// knows each body's record, so it knows what is right; with a chance it is given it
// answers wrongly on purpose. A step it cannot do, or whose outcome does not come in
// time, stops it with one line naming the day, the body, the step and what it expected;
// so does a grade that differs from what its own decisions predict.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "game/autoplay/aim.h"
#include "game/autoplay/bench_view.h"
#include "game/autoplay/body_planner.h"
#include "game/autoplay/desk_steps.h"
#include "game/autoplay/pointer_driver.h"
#include "game/autoplay/step_runner.h"

namespace engine {
class Harness;
}

namespace xenopsy {

struct AutoplaySettings {
    // The chance of each answer to be wrong on purpose, from 0 to 1.
    double mistakes = 0;
    // Seeds the bot's own choices; the game's random source is left to the game.
    uint64_t seed = 1;
    // Days played in a row: each day end is closed with its button and the next day played.
    int days = 1;
};

class Autoplay {
public:
    Autoplay(engine::Harness& harness, AutoplaySettings settings);

    // Looks at the game and gives this frame's input; call before each frame.
    void frame();

    // The last day has reached its end and the switch to the day-end screen.
    bool is_finished() const { return phase_ == Phase::Finished; }
    bool has_failed() const { return runner_.has_failed() || !grade_failure_.empty(); }
    // "AUTOPLAY FAILED: day 0, body 2 (CYTHERON), step '…': expected … (…)"
    std::string get_failure() const;
    int get_bodies_started() const { return bodies_before_ + started_; }
    int get_days_played() const { return days_played_; }

private:
    enum class Phase { Opening, Reading, Arriving, Working, Ending, Finished };

    void next_phase();
    // Holds the grade of the body that just left against what the bot's decisions predict.
    void check_grade();
    AutoplayStep pull_lever();
    void read_messages();
    AutoplayStep wait_for_body(int index);
    AutoplayStep reach_day_end();
    // Reads the day's income and rent off the day end, then presses its close button.
    AutoplayStep close_day_end();
    // The snapshots in the save file hold the credits the day ends showed, income less rent.
    AutoplayStep check_saved_credits();
    void start_next_day();
    // Presses through the endings, each piece the one the bot's own play led to, to the menu.
    AutoplayStep press_ending(int step);
    AutoplayStep reach_menu();
    // What keeps the lever from going through, as its lamps would tell.
    std::string lever_state() const;
    int level_count() const;

    engine::Harness& harness_;
    engine::Random random_;
    BenchView view_;
    PointerDriver driver_;
    Aim aim_;
    DeskSteps steps_;
    BodyPlanner planner_;
    StepRunner runner_;
    Phase phase_ = Phase::Opening;
    int body_ = -1;
    int started_ = 0;
    int pulls_ = 0;
    int pulls_before_ = 0;
    bool day_finished_ = false;
    double day_finished_at_ = 0;
    engine::ScopedConnection started_connection_;
    engine::ScopedConnection pulled_connection_;
    engine::ScopedConnection finished_connection_;
    engine::ScopedConnection level_finished_connection_;
    // What the body on the table must be graded, once planned.
    std::optional<GradeExpectation> expected_;
    std::string grade_failure_;
    bool connected_ = false;
    int days_ = 1;
    int days_played_ = 0;
    int bodies_before_ = 0;
    int first_day_ = 0;
    // The credits as the day ends showed them: the start, plus each income, less each rent.
    int64_t shown_credits_ = 0;
    std::map<int, int64_t> credits_by_snapshot_;
    // The day end that was closed ended the game; with `bankrupt_`, for want of the rent.
    bool game_over_ = false;
    bool bankrupt_ = false;
};

}  // namespace xenopsy
