// `--demo cases [--day N] [--page 2] [--locale L]`: the case-files tab on its own over
// the level screen of day N (2 unless given), with the cards of the first body, for
// looking at the cards by eye (`--headless --seconds 2 --screenshot FILE` writes them).
// Page 2 reveals every detail on top of the day's own hints, the characteristics in
// place of the species name, so that every field of a card shows.
#include "app/demos/demos.h"
#include "app/game_start.h"
#include "engine/content/fault_log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "game/computer/case_files/case_files.h"
#include "game/records/day_params.h"
#include "game/singletons/data.h"
#include "game/singletons/global.h"

namespace app {

namespace {
constexpr int SHOWN_DAY = 2;
// Above the level's interface, as the computer's screen will be.
constexpr int DEMO_LAYER = 50;
constexpr int EVERY_DETAIL_PAGE = 2;
}  // namespace

bool build_case_files_demo(engine::SceneTree& tree, const Options& options) {
    const int day = options.day.value_or(SHOWN_DAY);
    if (!start_game(tree, options.locale, day)) return false;
    if (options.page.value_or(1) == EVERY_DETAIL_PAGE) {
        xenopsy::DayParams& shown = xenopsy::Data::of(tree).DAYS.at(size_t(day));
        shown.case_race = false;
        shown.case_chars = shown.case_feature = shown.case_age = shown.case_time = shown.case_occupation = true;
    }
    auto& resources = *tree.find_service<engine::Resources>();
    engine::FaultLog log;
    const xenopsy::CaseFilesLayout layout = xenopsy::load_case_files_layout(resources.paths(), log);

    auto* layer = tree.root()->make_child<engine::CanvasLayer>("CaseFilesDemo");
    layer->set_layer(DEMO_LAYER);
    auto* glass = layer->make_child<engine::ColorRect>("Glass", engine::Color::hex("0b161d"));
    glass->set_rect({{0, 0}, {1920, 1080}});
    auto* cases = layer->make_child<xenopsy::CaseFiles>(layout, &resources);
    cases->set_position((engine::Vec2{1920, 1080} - layout.size) * 0.5f);
    // The first body comes in, as a pull of the lever brings it.
    xenopsy::Global::of(tree).lever_pressed.emit();
    return true;
}

}  // namespace app
