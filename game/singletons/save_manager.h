#pragma once
// Reads and writes the player's settings and the snapshots of the playthrough in
// save_data.dat, in the player's data folder. Snapshots are taken and restored by deep
// copy, so later play never changes one. A write that fails says so and leaves the old
// file; a file that cannot be read is kept aside and the player is told once.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/task/task.h"
#include "game/records/progress.h"
#include "game/records/save_data.h"
#include "game/records/save_file.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class GameManager;

class SaveManager : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "SaveManager";
    static SaveManager& of(const engine::Node& from);
    static SaveManager& of(const engine::SceneTree& tree);

    // The settings when there is no file.
    static constexpr double DEFAULT_VOLUME_DB = SaveData::DEFAULT_VOLUME_DB;
    static constexpr const char* DEFAULT_LANGUAGE = SaveData::DEFAULT_LANGUAGE;
    // Going back to a day waits this long before it writes.
    static constexpr double GO_BACK_SAVE_DELAY = 0.25;
    // The notice on the menu, followed by where the unreadable file was kept.
    static constexpr const char* NOTICE_KEY = "SAVE_SET_ASIDE";

    // `run_language`, when given, replaces the player's language for this run.
    explicit SaveManager(std::optional<std::string> run_language = std::nullopt);

    // --- the file
    // The snapshots and the settings to the file.
    void save_game();
    // The snapshots and the settings from the file, from its backup when it is unreadable,
    // or the defaults; then the run's language, if it has one.
    void load_game();
    // No snapshot, every volume at -6 dB, English.
    void load_deafult();
    // The game state of a new playthrough; nothing is written.
    void load_new_game();

    // --- snapshots
    // Closes the day: the next day's snapshot of the state as it stands, then the file.
    void take_snapshot();
    // The state from the last snapshot; false when there is none.
    bool restore_snapshot();
    // Drops the snapshots after `day`, writes the file after a short wait, restores `day`.
    engine::Task<> go_back_to_day(int day);
    // A copy that shares nothing the game changes.
    static std::shared_ptr<Progress> copy(const Progress& snapshot);

    // --- where
    // The data folder: the platform's, unless a run or a test chose one.
    void set_folder(std::filesystem::path folder);
    std::optional<std::filesystem::path> get_save_path();
    // Once, for the menu: the file could not be read and where it was kept.
    std::optional<std::string> take_notice();

private:
    SaveFile* save_file();
    void apply(const SaveData& data);

    std::optional<std::string> run_language_;
    std::optional<std::filesystem::path> folder_;
    std::unique_ptr<SaveFile> file_;
    std::optional<std::string> notice_;
};

}  // namespace xenopsy
