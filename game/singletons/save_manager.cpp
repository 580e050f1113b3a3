/*
 * Moves the playthrough between three places: the live state in GameManager and Global, the
 * snapshots by day in PROGRESS, and the save file. save_game and load_game carry PROGRESS and the
 * settings to and from the file, while take_snapshot and restore_snapshot copy between the live
 * state and PROGRESS. The live state itself is not written, so a loaded playthrough continues only
 * after restore_snapshot. The file is opened on first use, in the folder set by then.
 */
#include "game/singletons/save_manager.h"

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/task/waits.h"
#include "engine/text/translation.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

SaveManager& SaveManager::of(const engine::Node& from) { return singleton_of<SaveManager>(from.get_tree()); }
SaveManager& SaveManager::of(const engine::SceneTree& tree) { return singleton_of<SaveManager>(&tree); }

SaveManager::SaveManager(std::optional<std::string> run_language)
    : engine::Node(NODE_NAME), run_language_(std::move(run_language)) {}

// Dropping the open file makes the next save_file call open one in the new folder.
void SaveManager::set_folder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    file_.reset();
}

// Opens the file on the first call and returns the same one afterwards. Without a folder nothing
// is remembered, so the next call asks the platform again; callers must expect null.
SaveFile* SaveManager::save_file() {
    if (!file_) {
        if (!folder_)
            if (auto* platform = get_tree() ? get_tree()->find_service<engine::Platform>() : nullptr)
                folder_ = platform->data_dir();
        // No folder, said once by the platform: the game plays on keeping nothing.
        if (!folder_) return nullptr;
        file_ = std::make_unique<SaveFile>(*folder_);
    }
    return file_.get();
}

std::optional<std::filesystem::path> SaveManager::get_save_path() {
    SaveFile* file = save_file();
    return file ? std::optional(file->path()) : std::nullopt;
}

void SaveManager::save_game() {
    SaveFile* file = save_file();
    if (!file) return;
    const Global& global = Global::of(*this);
    SaveData data;
    if (GameManager* manager = global.GAME_MANAGER.get()) data.progress = manager->PROGRESS;
    data.sound = global.sound;
    data.music = global.music;
    data.ambient = global.ambient;
    data.language = global.language;
    if (auto error = file->write(encode_save(data)))
        std::fprintf(stderr, "Error while opening file: %d (%s)\n", error->code, error->what.c_str());
}

void SaveManager::load_game() {
    // The defaults go in first, so a missing folder or a file without data still leaves every
    // setting and PROGRESS in a known state.
    load_deafult();
    if (SaveFile* file = save_file()) {
        SaveFile::Loaded loaded = file->load(Data::of(*this).ITEMS);
        if (!loaded.problem.empty()) {
            // Without a set-aside copy the unreadable file is still at its own path, so that path
            // is reported.
            const std::filesystem::path kept = loaded.set_aside.value_or(file->path());
            std::fprintf(stderr, "SAVE FILE UNREADABLE (%s): KEPT AS %s; %s\n", loaded.problem.c_str(), kept.c_str(),
                         loaded.from_backup ? "STARTING FROM THE BACKUP" : "STARTING FROM THE DEFAULTS");
            std::string text = NOTICE_KEY;
            if (auto* translation = get_tree()->find_service<engine::Translation>()) text = translation->tr(text);
            notice_ = text + " " + kept.string();
        }
        // Tested apart from the problem above, since a load can report a problem and still bring
        // data from the backup.
        if (loaded.data) apply(*loaded.data);
    }
    // Comes last, because both the defaults and the file write the language.
    if (run_language_) Global::of(*this).language = *run_language_;
}

// Shared by the defaults and the loaded file. Without a game manager only the settings are taken
// over.
void SaveManager::apply(const SaveData& data) {
    Global& global = Global::of(*this);
    if (GameManager* manager = global.GAME_MANAGER.get()) manager->PROGRESS = data.progress;
    global.sound = data.sound;
    global.music = data.music;
    global.ambient = data.ambient;
    global.language = data.language;
}

void SaveManager::load_deafult() { apply(SaveData{}); }

void SaveManager::load_new_game() {
    GameManager* manager = Global::of(*this).GAME_MANAGER.get();
    if (!manager) return;
    // Only the snapshots in memory go; those in the file stay until the next save_game.
    manager->PROGRESS.clear();
    manager->DAY_PROGRESS.clear();
    manager->CURRENT_LEVEL = 0;
    manager->CURRENT_DAY = 0;
    manager->CREDITS = 0;
    manager->ENDING = GameManager::start_ending();
    manager->FILES.clear();
    manager->VERIFIED_ALIENS.clear();
}

// Copying a Progress copies its map of results but not the DayProgress objects behind the
// pointers, so each one is cloned here. Without that, play after a snapshot would change the
// results stored in it. A null result stays null.
std::shared_ptr<Progress> SaveManager::copy(const Progress& snapshot) {
    auto copied = std::make_shared<Progress>(snapshot);
    // The results are the one part held by pointer; the records they point to are read-only.
    for (auto& [level, result] : copied->DAY_PROGRESS)
        if (result) result = std::make_shared<DayProgress>(*result);
    return copied;
}

void SaveManager::take_snapshot() {
    GameManager& manager = GameManager::of(*this);
    // Counted up before the copy, so the key and the day inside the snapshot agree: closing day 2
    // stores CURRENT_DAY 3 under PROGRESS[3]. A snapshot already under that day is replaced.
    manager.CURRENT_DAY += 1;
    Progress snapshot;
    snapshot.CURRENT_DAY = manager.CURRENT_DAY;
    snapshot.CREDITS = manager.CREDITS;
    snapshot.DAY_PROGRESS = manager.DAY_PROGRESS;
    snapshot.ENDING = manager.ENDING;
    snapshot.QUEST_PROGRESS = manager.QUEST_PROGRESS;
    snapshot.FILES = manager.FILES;
    snapshot.VERIFIED_ALIENS = manager.VERIFIED_ALIENS;
    manager.PROGRESS[manager.CURRENT_DAY] = copy(snapshot);
    save_game();
}

bool SaveManager::restore_snapshot() {
    GameManager& manager = GameManager::of(*this);
    if (manager.PROGRESS.empty()) return false;
    // The last entry is the one with the highest day. It is copied again on the way out, so the
    // snapshot can be restored once more after play has changed the live state. The check for an
    // empty map must come first, as there would be no last entry to read.
    const std::shared_ptr<Progress> copied = copy(*manager.PROGRESS.rbegin()->second);
    manager.CREDITS = copied->CREDITS;
    manager.CURRENT_DAY = copied->CURRENT_DAY;
    manager.ENDING = copied->ENDING;
    manager.FILES = copied->FILES;
    manager.DAY_PROGRESS = copied->DAY_PROGRESS;
    manager.VERIFIED_ALIENS = copied->VERIFIED_ALIENS;
    manager.QUEST_PROGRESS = copied->QUEST_PROGRESS;
    return true;
}

// Works by making the wanted day the last one: with snapshots for days 1 to 5 and day 3 asked for,
// 4 and 5 are dropped and restore_snapshot then picks 3. If that day has no snapshot, the nearest
// earlier one is restored; if none is left, the live state stays as it is. The drop happens at
// once, the save and the restore only after the wait.
engine::Task<> SaveManager::go_back_to_day(int day) {
    GameManager& manager = GameManager::of(*this);
    std::erase_if(manager.PROGRESS, [day](const auto& entry) { return entry.first > day; });
    co_await engine::wait(GO_BACK_SAVE_DELAY);
    save_game();
    restore_snapshot();
}

std::optional<std::string> SaveManager::take_notice() {
    std::optional<std::string> notice = std::move(notice_);
    // A moved-from optional still counts as holding a value, so without the reset the next call
    // would return a notice again.
    notice_.reset();
    return notice;
}

}  // namespace xenopsy
