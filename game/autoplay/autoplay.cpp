/*
 * Plays working days as a queue of steps. Each frame runs the runner; when it is idle, next_phase
 * queues the steps of the next phase, so a day goes from Opening through Reading, then between
 * Arriving and Working for its bodies, to Ending. The steps' lambdas run in later frames and look
 * the game up again through the view, since scenes and bodies change in between. Listeners on
 * Global's signals keep the counts and flags those lambdas wait on, and compare each planned
 * body's grade with the plan.
 */
#include "game/autoplay/autoplay.h"

#include "engine/physics/area2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/body/body.h"
#include "game/computer/computer.h"
#include "game/computer/messages/contact.h"
#include "game/computer/messages/messages.h"
#include "game/end_day/day_end.h"
#include "game/records/day_params.h"
#include "game/records/report_params.h"
#include "game/records/save_file.h"
#include "game/screens/end_scene.h"
#include "game/screens/level_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/save_manager.h"
#include "game/tools/lever.h"

namespace xenopsy {

namespace {
// A pull holds a little longer than the lever needs.
constexpr int PULL_FRAMES = Lever::HOLD_FRAMES + 2;
}  // namespace

// Members are built in the order the header declares them, so the view, driver, aim and random
// source must stay declared above the steps and the planner that are handed them.
Autoplay::Autoplay(engine::Harness& harness, AutoplaySettings settings)
    : harness_(harness),
      random_(settings.seed),
      view_(harness.tree()),
      driver_(harness),
      aim_(harness.router()),
      steps_(view_, driver_, aim_, random_),
      planner_(view_, steps_, random_, settings.mistakes),
      days_(settings.days) {}

// A wrong grade is reported before a step that failed, and without the day and body in front.
// Otherwise the body is named only while one is counted, and its kind only if it is still on the
// table with scan data.
std::string Autoplay::get_failure() const {
    if (!grade_failure_.empty()) return "AUTOPLAY FAILED: " + grade_failure_;
    if (!has_failed()) return {};
    std::string where = "day " + std::to_string(view_.manager().CURRENT_DAY);
    if (body_ >= 0) {
        where += ", body " + std::to_string(body_);
        const Body* body = view_.body();
        if (body && body->get_scan_data()) where += " (" + std::string(enum_name(body->get_scan_data()->alien)) + ")";
    }
    return "AUTOPLAY FAILED: " + where + ", " + runner_.get_failure();
}

// Gives 0 when the level screen or its day is missing, which makes the Arriving phase go straight
// to the wait for the day's end.
int Autoplay::level_count() const {
    const LevelScreen* level = view_.level();
    return level && level->current_day ? int(level->current_day->levels.size()) : 0;
}

void Autoplay::frame() {
    const double now = harness_.tree().time_seconds();
    if (!connected_) {
        // Global exists from the first frame on; the bot listens to what the player hears.
        Global& global = Global::of(harness_.tree());
        // Connected once, on the first frame, and held in members so that the listeners last as
        // long as the bot.
        started_connection_ = global.level_started.connect([this] { ++started_; });
        pulled_connection_ = global.lever_pressed.connect([this] { ++pulls_; });
        finished_connection_ = global.day_finished.connect([this] {
            day_finished_ = true;
            day_finished_at_ = harness_.tree().time_seconds();
        });
        // Grading runs before anyone hears a body left, so its result is stored by now.
        level_finished_connection_ = global.level_finished.connect([this] { check_grade(); });
        connected_ = true;
    }
    // The order matters: steps queue their input on the driver, an idle runner gets its next
    // steps, and apply comes last so that it sees the input queued in this frame. Steps added by
    // next_phase get their first try on the next frame.
    runner_.frame(now, driver_);
    if (runner_.is_idle() && phase_ != Phase::Finished) next_phase();
    driver_.apply();
}

// Runs only when the runner has nothing left, so each case may rely on the steps of the phase
// before being done. It queues steps and sets the next phase at once; the steps themselves play
// later.
void Autoplay::next_phase() {
    switch (phase_) {
        case Phase::Opening:
            // Set when a day end was closed that ends the game: no new level screen is awaited,
            // and the endings are pressed through instead.
            if (game_over_) {
                for (int step = 0; step < EndScene::STEPS; ++step) runner_.add(press_ending(step));
                runner_.add(reach_menu());
                if (days_ > 1) runner_.add(check_saved_credits());
                phase_ = Phase::Finished;
                break;
            }
            // Taken before any day end is read, as the start that the incomes and rents are
            // counted from.
            if (days_played_ == 0) {
                first_day_ = view_.manager().CURRENT_DAY;
                shown_credits_ = view_.manager().CREDITS;
            }
            runner_.add({"reach the working day", "the level screen with its lever", nullptr,
                         [this] { return view_.lever() != nullptr; }});
            phase_ = Phase::Reading;
            break;
        case Phase::Reading:
            read_messages();
            runner_.add(pull_lever());
            phase_ = Phase::Arriving;
            break;
        case Phase::Arriving:
            // With three bodies, body_ runs 0, 1, 2; after the pull that sends off body 2, 2 + 1
            // reaches the count and the day's end is awaited instead of a fourth body.
            if (day_finished_ || body_ + 1 >= level_count()) {
                runner_.add(reach_day_end());
                phase_ = Phase::Ending;
                break;
            }
            ++body_;
            runner_.add(wait_for_body(body_));
            phase_ = Phase::Working;
            break;
        case Phase::Working:
            planner_.plan(runner_);
            // Kept before the pull is queued, because it is the pull that sends the body off to be
            // graded.
            expected_ = planner_.get_expectation();
            runner_.add(pull_lever());
            phase_ = Phase::Arriving;
            break;
        case Phase::Ending:
            // The day end of the last day asked for is left open: with three days, only the first
            // two are closed.
            if (days_played_ + 1 < days_) {
                runner_.add(close_day_end());
                start_next_day();
                break;
            }
            ++days_played_;
            if (days_ > 1) runner_.add(check_saved_credits());
            phase_ = Phase::Finished;
            break;
        case Phase::Finished:
            break;
    }
}

// Does nothing without an expectation, as for a body that was not planned, and keeps the first
// failure it finds. A missing result is handed to mismatch as null, and the expectation is dropped
// afterwards so that it cannot be held against the next body.
void Autoplay::check_grade() {
    if (!expected_ || !grade_failure_.empty()) return;
    const auto& results = view_.manager().DAY_PROGRESS;
    const auto found = results.find(expected_->level);
    grade_failure_ = expected_->mismatch(found == results.end() ? nullptr : found->second.get());
    expected_.reset();
}

// A day with messages raises the computer on them: every new thread is read to its
// end, a line at a time, before the first body.
void Autoplay::read_messages() {
    // The contacts are listed now, while the steps play later, so the queue covers the threads
    // present at this moment.
    const LevelScreen* level = view_.level();
    if (!level || !level->current_day || level->current_day->messages.empty()) return;
    runner_.add(steps_.raise_computer());
    runner_.add(steps_.open_messages());
    const auto* tab = dynamic_cast<const Messages*>(&level->get_computer().get_tab_panel(Computer::TOP_TABS::MESSAGES));
    if (tab)
        for (Contact* entry : tab->get_contacts()) {
            // An entry with no lines to read gets no steps.
            if (entry->number <= 0) continue;
            // The steps outlive this call, so they carry a ref instead of the raw pointer.
            const auto ref = entry->ref<Contact>();
            runner_.add(steps_.open_thread(ref));
            // Opening a thread accounts for its first line, so the presses start at the second: a
            // thread of 3 lines is opened, advanced to 2 and 3, then finished.
            for (int line = 2; line <= entry->number; ++line) runner_.add(steps_.next_line(ref, size_t(line)));
            runner_.add(steps_.finish_thread(ref));
        }
    runner_.add(steps_.lower_computer());
}

AutoplayStep Autoplay::pull_lever() {
    // Drawn when the step is made, not in its lambda: the lambda is tried again until the lever is
    // ready, and a draw there would make the number of random choices depend on the wait.
    const bool by_key = random_.chance(0.5);
    return {"pull the lever",
            "the lever to go through once its green lamp is lit",
            [this, by_key] {
                Lever* lever = view_.lever();
                if (!lever || !lever->get_green_lamp().is_visible_in_tree() || lever->is_down) return false;
                // Noted on each try, so the step is done only by a pull heard after its own input.
                pulls_before_ = pulls_;
                if (by_key) {
                    driver_.hold_key(engine::Key::Space, PULL_FRAMES);
                    return true;
                }
                const auto at = aim_.at_area(lever->get_handle());
                if (at) driver_.hold(*at, PULL_FRAMES);
                // False when no free point of the handle was found, so the pull is tried again.
                return bool(at);
            },
            [this] { return pulls_ > pulls_before_; },
            AutoplayStep::DEFAULT_TIMEOUT,
            [this] { return lever_state(); }};
}

// Used only in the failure line. Lists what is missing, joined with commas, such as "no cause
// chosen, no identity chosen".
std::string Autoplay::lever_state() const {
    const ReportParams* answers = view_.answers();
    if (!answers) return "no answers record";
    std::vector<std::string> missing;
    if (!answers->cause) missing.push_back("no cause chosen");
    if (!answers->identity) missing.push_back("no identity chosen");
    const GameManager& manager = view_.manager();
    // The tag counts only from util_memo_day on; on earlier days its absence is not mentioned.
    if (manager.CURRENT_DAY >= manager.util_memo_day && view_.tree().get_nodes_in_group("tags").empty())
        missing.push_back("no toe tag on the body");
    std::string state;
    for (const std::string& part : missing) state += (state.empty() ? "" : ", ") + part;
    return state.empty() ? "everything the lever needs" : state;
}

// started_ counts the day's bodies from 1 and index from 0, so body 0 has arrived once started_ is
// 1. The signal alone is not enough: the body must also be on the level screen.
AutoplayStep Autoplay::wait_for_body(int index) {
    return {"wait for the body", "the table to arrive with body " + std::to_string(index), nullptr,
            [this, index] { return started_ > index && view_.body(); }};
}

AutoplayStep Autoplay::reach_day_end() {
    return {"reach the day end", "the day to end and the day-end screen to be asked for", nullptr, [this] {
                if (!day_finished_) return false;
                GameManager& manager = view_.manager();
                // Without a day-end screen in the game yet, asking for it is the end.
                if (!manager.get_screens().has(manager.DAYEND_SCENE))
                    return harness_.tree().time_seconds() - day_finished_at_ > LevelScreen::DAY_END_SECONDS;
                // The view gives no level once the current scene is another one, which shows that
                // the switch has happened.
                return !view_.level();
            }};
}

}  // namespace xenopsy

namespace xenopsy {

namespace {
// "110$" or "-20$" as a number; nothing for any other text.
std::optional<int64_t> shown_money(const std::string& text) {
    if (text.size() < 2 || text.back() != '$') return std::nullopt;
    try {
        std::size_t used = 0;
        // Stores how many characters were read, so trailing text is noticed: "110$" reads 3 and 3
        // + 1 is the full length, while "1x0$" reads 1 and gives nothing. Text without a number or
        // out of range throws and also gives nothing.
        const int64_t value = std::stoll(text.substr(0, text.size() - 1), &used);
        if (used + 1 == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
}  // namespace

// The step is tried until the button is enabled and reachable and all three labels read as money.
// Nothing is recorded before the click, so failed tries leave the running credits alone.
AutoplayStep Autoplay::close_day_end() {
    return {"close the day", "the day end's close button, its income and rent read",
            [this] {
                auto* day_end = dynamic_cast<DayEnd*>(view_.manager().get_current_scene());
                if (!day_end || day_end->get_close_button().is_disabled()) return false;
                const auto income = shown_money(day_end->get_income_label().get_text());
                const auto rent = shown_money(day_end->get_rent_label().get_text());
                const auto at = aim_.at_control(day_end->get_close_button());
                if (!income || !rent || !at) return false;
                const auto total = shown_money(day_end->get_total_label().get_text());
                if (!total) return false;
                driver_.click(*at);
                // What the bot saw decides what it expects: the rent not met on any day but the last ends it.
                const int day = first_day_ + days_played_;
                bankrupt_ = *total - *rent < 0 && day < LAST_WORKING_DAY;
                game_over_ = bankrupt_ || day == LAST_WORKING_DAY;
                // Added up from the labels, not read from the manager, so that the later check of
                // the save is independent. With 100 so far, an income of 110$ and a rent of 20$
                // leave 190.
                shown_credits_ += *income - *rent;
                if (!game_over_) credits_by_snapshot_[day + 1] = shown_credits_;
                return true;
            },
            [this] {
                auto* day_end = dynamic_cast<DayEnd*>(view_.manager().get_current_scene());
                // The button turning disabled is the sign that the press was taken.
                return day_end && day_end->get_close_button().is_disabled();
            }};
}

void Autoplay::start_next_day() {
    ++days_played_;
    // started_ restarts with each day because wait_for_body compares it with an index within the
    // day; the sum here keeps the total for get_bodies_started.
    bodies_before_ += started_;
    started_ = 0;
    // Back to no body, so a failure before the next arrival names only the day.
    body_ = -1;
    day_finished_ = false;
    phase_ = Phase::Opening;
}

// The file is loaded afresh on each try, so a save written a little later still passes; one that
// stays different runs into the step's timeout.
AutoplayStep Autoplay::check_saved_credits() {
    return {"check the save", "the save file's snapshots to hold the credits the day ends showed", nullptr, [this] {
                auto path = SaveManager::of(harness_.tree()).get_save_path();
                // Without a save path the check passes only if no credits were recorded to
                // compare.
                if (!path) return credits_by_snapshot_.empty();
                SaveFile file(path->parent_path());
                const SaveFile::Loaded loaded = file.load(Data::of(harness_.tree()).ITEMS);
                if (!loaded.data) return false;
                // Each recorded day must be in the file with exactly these credits; other days in
                // the file are not looked at.
                for (const auto& [day, credits] : credits_by_snapshot_) {
                    const auto found = loaded.data->progress.find(day);
                    if (found == loaded.data->progress.end() || found->second->CREDITS != credits) return false;
                }
                return true;
            }};
}

}  // namespace xenopsy

namespace xenopsy {

// step indexes BANKRUPT and runs up to EndScene::STEPS - 1, so the table needs an entry for each
// step.
AutoplayStep Autoplay::press_ending(int step) {
    // The pieces in the order told: corporation, spouse, player, world.
    static constexpr const char* BANKRUPT[] = {"CORP_KEEP", "SPOUSE_DISABLE", "PLAYER_PAIN", "WORLD_KEEP"};
    return {"press on through the endings",
            "ending piece " + std::to_string(step + 1) + " shown, then its continue button",
            [this, step] {
                auto* endings = dynamic_cast<EndScene*>(view_.manager().get_current_scene());
                if (!endings || endings->active_scene != step) return false;
                const auto at = aim_.at_control(endings->get_continue_button());
                if (!at) return false;
                // Checked before the click, and only after a bankruptcy: piece 1 must then read
                // "ENDING_SPOUSE_DISABLE". Another text keeps the step waiting until it times out.
                if (bankrupt_ && endings->get_piece(step).text != std::string("ENDING_") + BANKRUPT[step]) return false;
                driver_.click(*at);
                return true;
            },
            [this] {
                auto* endings = dynamic_cast<EndScene*>(view_.manager().get_current_scene());
                // Either sign will do, since the last press may replace the whole scene instead of
                // hiding the button.
                return !endings || !endings->get_continue_button().is_visible();
            }};
}

AutoplayStep Autoplay::reach_menu() {
    return {"reach the menu", "the main menu after the last ending piece", nullptr, [this] {
                // Recognised by node name, so renaming that scene's root would make this wait time
                // out.
                engine::Node* current = view_.manager().get_current_scene();
                return current && current->get_name() == "MainMenu";
            }};
}

}  // namespace xenopsy
