#include "game/singletons/save_manager.h"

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

}  // namespace xenopsy
