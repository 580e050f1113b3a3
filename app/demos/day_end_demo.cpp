// `--demo dayend [--day N] [--locale L]`: the day end of day N (4 unless given) with
// three bodies of that day, one handled right, one with a wrong identity and dirt left,
// one with a wrong cause and a wrong tag, for looking at the rows by eye
// (`--headless --seconds 2 --screenshot FILE` writes them).
#include "app/demos/demos.h"
#include "app/game_start.h"
#include "engine/core/scene_tree.h"
#include "game/records/day_params.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"

namespace app {

namespace {
constexpr int SHOWN_DAY = 4;
constexpr int BODIES = 3;

// A result for the level's body: its own case and first harm, marked as `right` says.
std::shared_ptr<xenopsy::DayProgress> made_result(const xenopsy::LevelParams& level, int position, bool identity,
                                                  int cause, bool cleaning, bool disposal) {
    auto result = std::make_shared<xenopsy::DayProgress>();
    result->CURRENT_LEVEL = position;
    auto named = std::make_shared<xenopsy::CaseParams>(level.case_ ? *level.case_ : xenopsy::CaseParams{});
    if (named->name.empty()) named->name = position == 1 ? "Orsa Quill" : "Teb Varrow";
    result->IDENTITY_ANSWER = named;
    result->IDENTITY = identity;
    if (level.body && !level.body->damaged_limbs.empty()) {
        auto cause_answer = std::make_shared<xenopsy::DamagedLimbs>(*level.body->damaged_limbs.front());
        cause_answer->why_not = cause == -1 ? xenopsy::Damaged::REASONS::TIME_YOUNGER : xenopsy::Damaged::REASONS::NONE;
        result->CAUSE_ANSWER = cause_answer;
    }
    result->CAUSE = cause;
    result->CLEANING = cleaning;
    result->DISPOSAL = disposal;
    return result;
}
}  // namespace

bool build_day_end_demo(engine::SceneTree& tree, const Options& options) {
    const int day = options.day.value_or(SHOWN_DAY);
    if (!start_game(tree, options.locale, day)) return false;
    xenopsy::GameManager& manager = xenopsy::GameManager::of(tree);
    const xenopsy::DayParams& shown = xenopsy::Data::of(tree).DAYS.at(size_t(day));
    manager.CREDITS = 60;
    int position = 0;
    for (const auto& [key, level] : shown.levels) {
        if (position == BODIES) break;
        manager.PLAYED_LEVELS[position] = level;
        manager.DAY_PROGRESS[position] =
            made_result(level, position, position != 1, position == 2 ? -1 : 1, position != 1, position != 2);
        ++position;
    }
    manager.change_scene(manager.DAYEND_SCENE, false);
    return true;
}

}  // namespace app
