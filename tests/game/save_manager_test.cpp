// The moments the game reads and writes its save, as a playthrough meets them: the
// first start, closing a day, going back, playing on after a restore, a new game, a
// write that fails and a file that cannot be read.

#include "game/singletons/save_manager.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <fstream>
#include <sstream>

#include "engine/task/task_scope.h"
#include "engine/ui/label.h"
#include "game/records/save_file.h"
#include "game/screens/main_menu.h"
#include "game_world.h"

namespace {

using namespace xenopsy;
namespace fs = std::filesystem;

// The fixture holds no state of its own, so once the harness is dropped the file under `folder()`
// is what carries a playthrough into the next start. `saves()` looks the manager up in the current
// tree at each call, which keeps it right after a restart.
struct SaveManagerTest : GameWorld {
    fs::path folder() const { return dir / "data"; }
    SaveManager& saves() { return SaveManager::of(tree()); }

    // The folder is set before `load_game()`, so the load looks in the test's own directory.
    void start_with_folder() {
        start();
        saves().set_folder(folder());
        saves().load_game();
    }
    // Closes the day with `credits` and a result for one body.
    void close_day(int64_t credits) {
        // The values go into the live game state first, because `take_snapshot()` is what turns
        // that state into a snapshot, moves the day on by one and writes the file. From day 0,
        // closing with 120 gives snapshot 1 with 120 credits.
        manager().CREDITS = credits;
        manager().DAY_PROGRESS.clear();
        // A new result object for each close, so filling it in cannot alter the one an earlier
        // close put in the map.
        auto result = std::make_shared<DayProgress>();
        result->CAUSE = 1;
        manager().DAY_PROGRESS[0] = result;
        saves().take_snapshot();
    }
    // The snapshots a fresh load finds in the file.
    std::map<int, std::shared_ptr<Progress>> on_disk() {
        std::string problem;
        std::ifstream in(folder() / SaveFile::FILE_NAME);
        std::stringstream text;
        text << in.rdbuf();
        // The file is decoded apart from the manager, so a test compares what was really written
        // with what the game holds in memory.
        auto data = decode_save(text.str(), {}, problem);
        EXPECT_TRUE(data) << problem;
        // EXPECT does not stop the test, so a failed decode still has to return something: an
        // empty map, which then fails the caller's own key checks.
        return data ? data->progress : std::map<int, std::shared_ptr<Progress>>{};
    }
    // A `std::map` iterates in ascending key order, so the result can be compared directly with a
    // sorted list.
    static std::vector<int> keys(const std::map<int, std::shared_ptr<Progress>>& progress) {
        std::vector<int> found;
        for (const auto& [key, snapshot] : progress) found.push_back(key);
        return found;
    }
};

TEST_F(SaveManagerTest, TheFirstStartHasNoSnapshotAndTheDefaultSettings) {
    start_with_folder();
    EXPECT_TRUE(manager().PROGRESS.empty());
    EXPECT_EQ(global().sound, -6);
    EXPECT_EQ(global().music, -6);
    EXPECT_EQ(global().ambient, -6);
    EXPECT_EQ(global().language, "en");
    EXPECT_FALSE(saves().take_notice());
    EXPECT_FALSE(fs::exists(folder() / SaveFile::FILE_NAME)) << "reading writes nothing";
}

TEST_F(SaveManagerTest, ClosingDayZeroWritesSnapshotOneOfDayOne) {
    start_with_folder();
    manager().CURRENT_DAY = 0;
    close_day(120);
    EXPECT_EQ(manager().CURRENT_DAY, 1);
    const auto saved = on_disk();
    // ASSERT rather than EXPECT, since `at(1)` below would throw if the key were absent.
    ASSERT_EQ(keys(saved), std::vector<int>{1});
    EXPECT_EQ(saved.at(1)->CURRENT_DAY, 1);
    EXPECT_EQ(saved.at(1)->CREDITS, 120);
    EXPECT_EQ(saved.at(1)->DAY_PROGRESS.size(), 1u);
}

TEST_F(SaveManagerTest, SettingsAndSnapshotsComeBackOnTheNextStart) {
    start_with_folder();
    // Changed before the day closes, so the write made by that close carries the settings along
    // with the snapshot.
    global().music = -20;
    global().language = "ja";
    close_day(50);
    // Ends the first run. The values checked below can then come only from the file.
    harness.reset();
    start_with_folder();
    EXPECT_EQ(global().music, -20);
    EXPECT_EQ(global().language, "ja");
    EXPECT_EQ(keys(manager().PROGRESS), std::vector<int>{1});
}

TEST_F(SaveManagerTest, GoingBackToDayTwoKeepsOnlyItAndTheDaysBefore) {
    start_with_folder();
    // Days 0 to 4 close with 100 to 500 credits and leave snapshots 1 to 5. Snapshot 2 comes from
    // the second close, hence the 200 credits expected at the end.
    for (int day = 0; day < 5; ++day) close_day(100 * (day + 1));
    ASSERT_EQ(keys(on_disk()), (std::vector<int>{1, 2, 3, 4, 5}));
    // The going back runs as a task. The checks right after this line advance no time, so they see
    // only what the task does before its wait.
    auto going = saves().start(saves().go_back_to_day(2));
    // The removal is at once; the write after a short wait; the state is day 2's.
    EXPECT_EQ(keys(manager().PROGRESS), (std::vector<int>{1, 2}));
    EXPECT_EQ(keys(on_disk()).size(), 5u);
    // A tenth of a second past the delay, so the postponed write has happened when the file is
    // read again.
    harness->advance(SaveManager::GO_BACK_SAVE_DELAY + 0.1);
    EXPECT_EQ(keys(on_disk()), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager().CURRENT_DAY, 2);
    EXPECT_EQ(manager().CREDITS, 200);
}

TEST_F(SaveManagerTest, PlayingOnAfterARestoreChangesNeitherTheSnapshotNorTheFile) {
    start_with_folder();
    close_day(300);
    ASSERT_TRUE(saves().restore_snapshot());
    // Play on: every field the snapshot keeps, changed in the game state.
    manager().CREDITS = 5;
    manager().ENDING["spouse"] = 2;
    manager().FILES[1].push_back(ItemParams{});
    manager().VERIFIED_ALIENS[1] = 1;
    manager().QUEST_PROGRESS["REBELS"][1][0] = true;
    // The map holds shared pointers, so a restore that copied only the map would leave the game
    // and the snapshot with one result between them. This write goes through the pointer and would
    // then show up in the snapshot as -1 instead of 1.
    manager().DAY_PROGRESS.at(0)->CAUSE = -1;
    const Progress& kept = *manager().PROGRESS.at(1);
    EXPECT_EQ(kept.CREDITS, 300);
    EXPECT_EQ(kept.ENDING.at("spouse"), 0);
    EXPECT_TRUE(kept.FILES.empty());
    EXPECT_TRUE(kept.VERIFIED_ALIENS.empty());
    EXPECT_TRUE(kept.QUEST_PROGRESS.empty());
    EXPECT_EQ(kept.DAY_PROGRESS.at(0)->CAUSE, 1);
    // Nothing has been written since the day closed, so the file must still agree with the
    // untouched snapshot.
    EXPECT_EQ(on_disk().at(1)->CREDITS, 300);
    EXPECT_EQ(on_disk().at(1)->DAY_PROGRESS.at(0)->CAUSE, 1);
}

TEST_F(SaveManagerTest, ANewGameLeavesTheOldPlaythroughInTheFileUntilTheNextWrite) {
    start_with_folder();
    close_day(10);
    close_day(20);
    // Gives the new game something to leave alone; without it the check that quest progress is not
    // empty would prove nothing.
    manager().QUEST_PROGRESS["ARTIFACT"][0][0] = true;
    saves().load_new_game();
    EXPECT_TRUE(manager().PROGRESS.empty());
    EXPECT_EQ(manager().CURRENT_DAY, 0);
    EXPECT_EQ(manager().CURRENT_LEVEL, 0);
    EXPECT_EQ(manager().CREDITS, 0);
    EXPECT_EQ(manager().ENDING, GameManager::start_ending());
    EXPECT_FALSE(manager().QUEST_PROGRESS.empty()) << "the main menu empties it";
    // Snapshots 1 and 2 are gone from memory but remain on disk, because `load_new_game()` does
    // not write.
    EXPECT_EQ(keys(on_disk()), (std::vector<int>{1, 2}));
}

TEST_F(SaveManagerTest, AnUnreadableFileIsToldOnceWithWhereItWasKept) {
    // An output stream creates a file but not its parent directories, so the folder has to exist
    // first.
    fs::create_directories(folder());
    // JSON cut off inside the progress object. The temporary stream closes at the end of the
    // statement, so the text is on disk before the load.
    std::ofstream(folder() / SaveFile::FILE_NAME) << "{\"version\": 1, \"progress\": {";
    testing::internal::CaptureStderr();
    start_with_folder();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("SAVE FILE UNREADABLE"), std::string::npos) << said;
    // Taking the notice also clears it, so it is kept in a variable for the checks and the second
    // call finds none.
    auto notice = saves().take_notice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(SaveFile::SET_ASIDE_STEM), std::string::npos) << *notice;
    EXPECT_FALSE(saves().take_notice()) << "once";
    EXPECT_TRUE(manager().PROGRESS.empty());
}

TEST_F(SaveManagerTest, TheMenuShowsTheNoticeOnce) {
    fs::create_directories(folder());
    std::ofstream(folder() / SaveFile::FILE_NAME) << "not a save";
    GameContent content = test_content();
    // Added before `start()`, which takes the content over by move. The factory builds a new menu
    // whenever it is called.
    content.screens.add("second", [] { return std::make_unique<MainMenu>(MainMenuLayout{}); });
    start(std::move(content));
    saves().set_folder(folder());
    saves().load_game();
    manager().change_scene("second", false);
    // Lets the scene change take effect before the current scene is asked for.
    frames(1);
    auto* menu = dynamic_cast<MainMenu*>(manager().get_current_scene());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->get_save_notice().get_text().find(SaveFile::SET_ASIDE_STEM), std::string::npos);
    manager().change_scene("first", false);
    frames(1);
    manager().change_scene("second", false);
    frames(1);
    // Fetched anew, because the pointer from the first visit belongs to the scene that was left.
    // The first menu used the notice up, so this one has no text.
    menu = dynamic_cast<MainMenu*>(manager().get_current_scene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->get_save_notice().get_text(), "");
}

TEST_F(SaveManagerTest, AFailedWriteSaysSoAndPlayGoesOn) {
    start_with_folder();
    close_day(10);
    // The folder's place taken by a file: nothing can be created in it.
    saves().set_folder(folder() / SaveFile::FILE_NAME);
    testing::internal::CaptureStderr();
    close_day(20);
    const std::string said = testing::internal::GetCapturedStderr();
    // `rfind` with position 0 can match only at the very start, so this checks that the output
    // begins with the message.
    EXPECT_EQ(said.rfind("Error while opening file: ", 0), 0u) << said;
    EXPECT_EQ(manager().CURRENT_DAY, 2);
    EXPECT_EQ(keys(manager().PROGRESS), (std::vector<int>{1, 2}));
    // `on_disk()` still reads the first folder, where the file holds only the snapshot written
    // before the failure.
    EXPECT_EQ(keys(on_disk()), std::vector<int>{1});
}

}  // namespace
