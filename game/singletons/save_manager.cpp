#include "game/singletons/save_manager.h"

#include "engine/task/waits.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

SaveManager& SaveManager::of(const engine::Node& from) { return singleton_of<SaveManager>(from.get_tree()); }
SaveManager& SaveManager::of(const engine::SceneTree& tree) { return singleton_of<SaveManager>(&tree); }

SaveManager::SaveManager(std::optional<std::string> run_language)
    : engine::Node(NODE_NAME), run_language_(std::move(run_language)) {}

void SaveManager::load_game() {
    load_deafult();
    if (run_language_) Global::of(*this).language = *run_language_;
}

void SaveManager::load_deafult() {
    Global& global = Global::of(*this);
    if (GameManager* manager = global.GAME_MANAGER.get()) manager->PROGRESS.clear();
    global.sound = DEFAULT_VOLUME_DB;
    global.music = DEFAULT_VOLUME_DB;
    global.ambient = DEFAULT_VOLUME_DB;
    global.language = DEFAULT_LANGUAGE;
}

void SaveManager::save_game() {}

void SaveManager::load_new_game() {
    GameManager& manager = GameManager::of(*this);
    manager.PROGRESS.clear();
    manager.DAY_PROGRESS.clear();
    manager.CURRENT_LEVEL = 0;
    manager.CURRENT_DAY = 0;
    manager.CREDITS = 0;
    manager.ENDING = GameManager::start_ending();
    manager.FILES.clear();
    manager.VERIFIED_ALIENS.clear();
}

bool SaveManager::restore_snapshot() {
    GameManager& manager = GameManager::of(*this);
    if (manager.PROGRESS.empty()) return false;
    const Progress& last = *manager.PROGRESS.rbegin()->second;
    manager.CREDITS = last.CREDITS;
    manager.CURRENT_DAY = last.CURRENT_DAY;
    manager.ENDING = last.ENDING;
    manager.FILES = last.FILES;
    manager.DAY_PROGRESS = last.DAY_PROGRESS;
    manager.VERIFIED_ALIENS = last.VERIFIED_ALIENS;
    manager.QUEST_PROGRESS = last.QUEST_PROGRESS;
    return true;
}

engine::Task<> SaveManager::go_back_to_day(int day) {
    GameManager& manager = GameManager::of(*this);
    std::erase_if(manager.PROGRESS, [day](const auto& entry) { return entry.first > day; });
    co_await engine::wait(GO_BACK_SAVE_DELAY);
    save_game();
    restore_snapshot();
}

}  // namespace xenopsy
