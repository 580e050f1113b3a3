#pragma once
// Reads and writes the player's settings and the snapshots of the playthrough.
// Until the save file is written, every start begins from the defaults.

#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/task/task.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class SaveManager : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "SaveManager";
    static SaveManager& of(const engine::Node& from);
    static SaveManager& of(const engine::SceneTree& tree);

    // The settings when there is no file.
    static constexpr double DEFAULT_VOLUME_DB = -6;
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    // `run_language`, when given, replaces the player's language for this run.
    explicit SaveManager(std::optional<std::string> run_language = std::nullopt);

    // Fills the snapshots and the settings from the save file, or from the defaults
    // without one; then the run's language, if it has one.
    void load_game();
    // No snapshot, every volume at -6 dB, English.
    void load_deafult();
    // The snapshots and the settings to the file (none is kept yet).
    void save_game();
    // The game state of a new playthrough; nothing is written.
    void load_new_game();

    // --- snapshots
    // Going back to a day waits this long before it writes.
    static constexpr double GO_BACK_SAVE_DELAY = 0.25;
    // The state from the last snapshot; false when there is none.
    bool restore_snapshot();
    // Drops the snapshots after `day`, writes the file after a short wait, restores `day`.
    engine::Task<> go_back_to_day(int day);

private:
    std::optional<std::string> run_language_;
};

}  // namespace xenopsy
