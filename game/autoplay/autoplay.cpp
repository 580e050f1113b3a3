#include "game/autoplay/autoplay.h"

#include "engine/physics/area2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/testing/harness.h"
#include "game/body/body.h"
#include "game/computer/computer.h"
#include "game/computer/messages/contact.h"
#include "game/computer/messages/messages.h"
#include "game/records/day_params.h"
#include "game/records/report_params.h"
#include "game/screens/level_screen.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/tools/lever.h"

namespace xenopsy {

namespace {
// A pull holds a little longer than the lever needs.
constexpr int PULL_FRAMES = Lever::HOLD_FRAMES + 2;
}  // namespace

Autoplay::Autoplay(engine::Harness& harness, AutoplaySettings settings)
    : harness_(harness),
      random_(settings.seed),
      view_(harness.tree()),
      driver_(harness),
      aim_(harness.router()),
      steps_(view_, driver_, aim_, random_),
      planner_(view_, steps_, random_, settings.mistakes) {}

std::string Autoplay::get_failure() const {
    if (!has_failed()) return {};
    std::string where = "day " + std::to_string(view_.manager().CURRENT_DAY);
    if (body_ >= 0) {
        where += ", body " + std::to_string(body_);
        const Body* body = view_.body();
        if (body && body->get_scan_data()) where += " (" + std::string(enum_name(body->get_scan_data()->alien)) + ")";
    }
    return "AUTOPLAY FAILED: " + where + ", " + runner_.get_failure();
}

int Autoplay::level_count() const {
    const LevelScreen* level = view_.level();
    return level && level->current_day ? int(level->current_day->levels.size()) : 0;
}

void Autoplay::frame() {
    const double now = harness_.tree().time_seconds();
    if (!connected_) {
        // Global exists from the first frame on; the bot listens to what the player hears.
        Global& global = Global::of(harness_.tree());
        started_connection_ = global.level_started.connect([this] { ++started_; });
        pulled_connection_ = global.lever_pressed.connect([this] { ++pulls_; });
        finished_connection_ = global.day_finished.connect([this] {
            day_finished_ = true;
            day_finished_at_ = harness_.tree().time_seconds();
        });
        connected_ = true;
    }
    runner_.frame(now, driver_);
    if (runner_.is_idle() && phase_ != Phase::Finished) next_phase();
    driver_.apply();
}

void Autoplay::next_phase() {
    switch (phase_) {
        case Phase::Opening:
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
            runner_.add(pull_lever());
            phase_ = Phase::Arriving;
            break;
        case Phase::Ending:
            phase_ = Phase::Finished;
            break;
        case Phase::Finished:
            break;
    }
}

// A day with messages raises the computer on them: every new thread is read to its
// end, a line at a time, before the first body.
void Autoplay::read_messages() {
    const LevelScreen* level = view_.level();
    if (!level || !level->current_day || level->current_day->messages.empty()) return;
    runner_.add(steps_.raise_computer());
    runner_.add(steps_.open_messages());
    const auto* tab = dynamic_cast<const Messages*>(&level->get_computer().get_tab_panel(Computer::TOP_TABS::MESSAGES));
    if (tab)
        for (Contact* entry : tab->get_contacts()) {
            if (entry->number <= 0) continue;
            const auto ref = entry->ref<Contact>();
            runner_.add(steps_.open_thread(ref));
            for (int line = 2; line <= entry->number; ++line) runner_.add(steps_.next_line(ref, size_t(line)));
            runner_.add(steps_.finish_thread(ref));
        }
    runner_.add(steps_.lower_computer());
}

AutoplayStep Autoplay::pull_lever() {
    const bool by_key = random_.chance(0.5);
    return {"pull the lever",
            "the lever to go through once its green lamp is lit",
            [this, by_key] {
                Lever* lever = view_.lever();
                if (!lever || !lever->get_green_lamp().is_visible_in_tree() || lever->is_down) return false;
                pulls_before_ = pulls_;
                if (by_key) {
                    driver_.hold_key(engine::Key::Space, PULL_FRAMES);
                    return true;
                }
                const auto at = aim_.at_area(lever->get_handle());
                if (at) driver_.hold(*at, PULL_FRAMES);
                return bool(at);
            },
            [this] { return pulls_ > pulls_before_; },
            AutoplayStep::DEFAULT_TIMEOUT,
            [this] { return lever_state(); }};
}

std::string Autoplay::lever_state() const {
    const ReportParams* answers = view_.answers();
    if (!answers) return "no answers record";
    std::vector<std::string> missing;
    if (!answers->cause) missing.push_back("no cause chosen");
    if (!answers->identity) missing.push_back("no identity chosen");
    const GameManager& manager = view_.manager();
    if (manager.CURRENT_DAY >= manager.util_memo_day && view_.tree().get_nodes_in_group("tags").empty())
        missing.push_back("no toe tag on the body");
    std::string state;
    for (const std::string& part : missing) state += (state.empty() ? "" : ", ") + part;
    return state.empty() ? "everything the lever needs" : state;
}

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
                return !view_.level();
            }};
}

}  // namespace xenopsy
