#pragma once
// The game manager: the state of the playthrough, the tuning values and screen
// slots of the content, and the one way to switch screens. Every screen is a
// child of it and exactly one is current; `change_scene` swaps them behind a fade.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_ref.h"
#include "engine/task/task.h"
#include "game/records/day_progress.h"
#include "game/records/game_tuning.h"
#include "game/records/item_params.h"
#include "game/records/level_params.h"
#include "game/records/progress.h"
#include "game/singletons/screen_registry.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class GameManager : public engine::Node, public GameTuning {
public:
    static constexpr const char* NODE_NAME = "GameManager";
    static GameManager& of(const engine::Node& from);
    static GameManager& of(const engine::SceneTree& tree);

    GameManager(GameTuning tuning, ScreenRegistry screens);

    // The four story lines at their first finales: SPOUSE_KEEP, PLAYER_ARREST, CORP_ARREST, WORLD_KEEP.
    static std::map<std::string, int> start_ending();

    // --- the playthrough
    int64_t CREDITS = 0;
    int CURRENT_DAY = 0;
    int CURRENT_LEVEL = -1;
    std::map<int, std::shared_ptr<DayProgress>> DAY_PROGRESS;
    std::map<int, std::shared_ptr<Progress>> PROGRESS;
    std::map<std::string, int> ENDING = start_ending();
    // Per day, the item records uploaded from the display.
    std::map<int, std::vector<ItemParams>> FILES;
    std::map<int, int> VERIFIED_ALIENS;
    QuestProgress QUEST_PROGRESS;
    // The level played at each position of the day just ended, in the order of play: the
    // level screen keeps its shuffled order here for the day end, which outlives it.
    std::map<int, LevelParams> PLAYED_LEVELS;

    // --- screens
    // Switches to the screen `new_scene` names, behind the fade when `is_trans`. The old
    // screen is freed (`delete_old`), or else hidden and left running (`keep_running`),
    // or else taken out of the tree and kept. Returns at once; the switch runs on.
    void change_scene(const std::string& new_scene, bool is_trans = true, bool delete_old = true,
                      bool keep_running = false);
    engine::Node* get_current_scene() const { return current_scene_.get(); }
    // Screens taken out of the tree by a switch that neither freed nor kept them running.
    const std::vector<std::unique_ptr<engine::Node>>& get_detached_scenes() const { return detached_; }
    const ScreenRegistry& get_screens() const { return screens_; }

    // Instead of the splash, the first screen is the level screen of `day`: a player
    // replaying a day from the command line, and tests. Set before the manager enters the tree.
    void open_day_at_start(int day) { start_day_ = day; }

    // Registers with Global, loads the save file and shows the splash (or the chosen day).
    void ready() override;

private:
    engine::Task<> switch_scene(std::string new_scene, bool is_trans, bool delete_old, bool keep_running);
    void put_away(engine::Node* old_scene, bool delete_old, bool keep_running);

    ScreenRegistry screens_;
    engine::NodeRef<engine::Node> current_scene_;
    std::vector<std::unique_ptr<engine::Node>> detached_;
    std::optional<int> start_day_;
};

}  // namespace xenopsy
