/*
 * Starts the game and switches its screens. ready() registers the manager, loads the save and
 * opens the first screen; change_scene() checks the slot name and starts switch_scene(), a
 * coroutine that darkens the view, puts the old screen away, makes the new one and lifts the fade.
 * A screen that is taken out without being freed moves into detached_, which then owns it.
 */
#include "game/singletons/game_manager.h"

#include <cstdio>

#include "engine/scene2d/canvas_item.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/animation_player.h"
#include "game/records/data_enums.h"
#include "game/singletons/global.h"
#include "game/singletons/loading_screen.h"
#include "game/singletons/save_manager.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

namespace {

// Canvas items and canvas layers are hidden through different calls; a node that is neither stays
// as it is.
void hide_screen(engine::Node* screen) {
    if (auto* item = dynamic_cast<engine::CanvasItem*>(screen))
        item->hide();
    else if (auto* layer = dynamic_cast<engine::CanvasLayer*>(screen))
        layer->set_visible(false);
}

}  // namespace

GameManager& GameManager::of(const engine::Node& from) { return singleton_of<GameManager>(from.get_tree()); }
GameManager& GameManager::of(const engine::SceneTree& tree) { return singleton_of<GameManager>(&tree); }

GameManager::GameManager(GameTuning tuning, ScreenRegistry screens)
    : engine::Node(NODE_NAME), GameTuning(std::move(tuning)), screens_(std::move(screens)) {}

std::map<std::string, int> GameManager::start_ending() {
    using F = DataEnums::FINALES;
    return {{"spouse", int(F::SPOUSE_KEEP)},
            {"player", int(F::PLAYER_ARREST)},
            {"corp", int(F::CORP_ARREST)},
            {"world", int(F::WORLD_KEEP)}};
}

void GameManager::ready() {
    // Registration comes before the first screen is made, because a screen such as the splash
    // reaches the manager through Global.
    Global::of(*this).GAME_MANAGER = this;
    SaveManager::of(*this).load_game();
    if (start_day_) {
        // Assigned after load_game(), so the chosen day is the one that stands.
        CURRENT_DAY = *start_day_;
        change_scene(LEVEL_SCENE, false);
    } else {
        change_scene(SPLASH_SCENE, false);
    }
}

void GameManager::change_scene(const std::string& new_scene, bool is_trans, bool delete_old, bool keep_running) {
    // Checked before anything starts, so an unknown name leaves the current screen untouched.
    if (!screens_.has(new_scene)) {
        std::fprintf(stderr, "NO SCREEN FOR SLOT: %s\n", new_scene.c_str());
        return;
    }
    start(switch_scene(new_scene, is_trans, delete_old, keep_running));
}

// The name is taken by value because the coroutine can outlive the caller's string while it waits.
engine::Task<> GameManager::switch_scene(std::string new_scene, bool is_trans, bool delete_old, bool keep_running) {
    // 1. Darken the screen; the old one runs on under the fade.
    engine::NodeRef<LoadingScreen> overlay;
    if (is_trans) {
        LoadingScreen* fade = add_child(screens_.create_overlay());
        overlay = fade;
        // The wait happens only if start_transition() returns true; otherwise the switch goes
        // straight on.
        if (fade->start_transition()) co_await engine::next(fade->get_animation_player().animation_finished);
    }
    // 2. Put the old screen away.
    if (engine::Node* old_scene = current_scene_.get()) put_away(old_scene, delete_old, keep_running);
    // 3. The new screen becomes current; its pictures are made while it is dark.
    current_scene_ = add_child(screens_.create(new_scene));
    if (LoadingScreen* fade = overlay.get()) {
        fade->hold_for_pictures();
        // The overlay can disappear during the wait, so the reference is read again at each check,
        // and a lost overlay ends the wait instead of blocking the switch.
        co_await engine::wait_until([&overlay] { return !overlay.get() || overlay.get()->pictures_ready(); });
    }
    // 4. Lift the fade.
    if (LoadingScreen* fade = overlay.get()) fade->finish_transition();
}

void GameManager::put_away(engine::Node* old_scene, bool delete_old, bool keep_running) {
    // `delete_old` wins over `keep_running`: with both true the screen is freed. Freeing is queued
    // rather than immediate.
    if (delete_old)
        old_scene->queue_free();
    else if (keep_running)
        hide_screen(old_scene);
    else if (auto owned = remove_child(old_scene))
        detached_.push_back(std::move(owned));
}

}  // namespace xenopsy
