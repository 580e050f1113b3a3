/*
 * Loads the game's content into one GameContent, then moves it into the singletons it builds under
 * the tree's root. The catalogue goes to Data, the tuning and the screens to GameManager, and the
 * run's language to SaveManager. The content is taken by value and emptied on the way, so one
 * loaded GameContent starts one game.
 */
#include "game/autoload.h"

#include "engine/core/scene_tree.h"
#include "game/end_day/day_end.h"
#include "game/records/catalogue_loader.h"
#include "game/records/day_loader.h"
#include "game/records/game_tuning_loader.h"
#include "game/screens/game_screens.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/level_generator.h"
#include "game/singletons/save_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

GameContent load_game_content(const engine::ContentPaths& paths, engine::FaultLog& log) {
    GameContent content;
    // The catalogue comes first: load_days is handed it, and load_game_tuning its ITEMS.
    load_catalogue(paths, content.catalogue, log);
    load_days(paths, content.catalogue, log);
    load_game_tuning(paths, content.tuning, content.catalogue.ITEMS, log);
    content.screens = make_game_screens(paths, log);
    // The day end stands above the screens it follows, so it joins them here.
    content.screens.add(DAY_END_SCREEN,
                        [layout = load_day_end_layout(paths, log)] { return std::make_unique<DayEnd>(layout); });
    return content;
}

void add_singletons(engine::SceneTree& tree, GameContent content, RunSettings run) {
    engine::Node* root = tree.root();
    root->make_child<SoundManager>();
    root->make_child<Global>();
    root->make_child<Data>(std::move(content.catalogue));
    root->make_child<LevelGenerator>();
    root->make_child<SaveManager>(std::move(run.language));
    // Built apart rather than with make_child, so that the start day is set before the manager
    // joins the tree.
    auto manager = std::make_unique<GameManager>(std::move(content.tuning), std::move(content.screens));
    if (run.start_day) manager->open_day_at_start(*run.start_day);
    root->add_child(std::move(manager));
}

}  // namespace xenopsy
