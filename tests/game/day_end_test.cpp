// The day end as the player meets it: rows of the day's bodies, the close button that
// charges the rent, and then the next day with its snapshot saved, or the endings with
// nothing saved.

#include "game/end_day/day_end.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/end_day/press_tooltip.h"
#include "game/singletons/save_manager.h"
#include "game_world.h"

namespace {

using namespace xenopsy;

// Opens the day end on a prepared state. With a species worth 40 and a cause worth 30, the two
// bodies earn 70 and 40, so every test starts from an income of 110.
struct DayEndTest : GameWorld {
    DayEnd* day_end = nullptr;

    // Day `day` with two bodies, one right and one with a wrong cause.
    void open(int day, int64_t credits, int64_t rent, std::vector<QuestParams> quests = {}, QuestProgress marks = {}) {
        GameContent content = test_content();
        content.tuning.quests = std::move(quests);
        content.tuning.identity_reward = 40;
        content.tuning.cause_reward = 30;
        content.tuning.util_memo_day = content.tuning.cleaning_memo_day = content.tuning.item_memo_day = 20;
        // A price or progress entry holds from its day onwards: the ones under 0 still apply on
        // day 3.
        content.tuning.cryo_price = {{0, rent}};
        content.tuning.progress = {{0, 4.0}};
        // The next level and the ending get different scene names, so a test can tell from the
        // current scene which way the game went.
        content.tuning.LEVEL_SCENE = "third";
        content.tuning.ENDING_SCENE = "first";
        content.tuning.DAYEND_SCENE = "day_end";
        content.screens.add("day_end", [] { return std::make_unique<DayEnd>(DayEndLayout{}); });
        start(std::move(content));
        // Set before anything is saved, so the save file lands in the test's own folder.
        SaveManager::of(tree()).set_folder(dir / "data");
        frames(1);
        manager().CURRENT_DAY = day;
        manager().CREDITS = credits;
        manager().QUEST_PROGRESS = std::move(marks);
        for (int level = 0; level < 2; ++level) {
            auto result = std::make_shared<DayProgress>();
            result->CURRENT_LEVEL = level;
            result->IDENTITY = true;
            // 1 marks a right cause and -1 a wrong one.
            result->CAUSE = level == 0 ? 1 : -1;
            manager().DAY_PROGRESS[level] = result;
        }
        // The day, credits, quest marks and results must be in place before this, because the day
        // end works out its figures and whether the game is over as it opens.
        manager().change_scene("day_end", false);
        frames(2);
        day_end = dynamic_cast<DayEnd*>(manager().get_current_scene());
        ASSERT_NE(day_end, nullptr);
    }
    // Goes through real mouse input at the button's centre, so the button has to be laid out and
    // within reach.
    void press_close() {
        const engine::Rect2 rect = day_end->get_close_button().get_global_rect();
        const engine::Vec2 at = rect.position + rect.size * 0.5f;
        harness->mouse_move(at);
        harness->mouse_press(at);
        harness->mouse_release(at);
    }
};

TEST_F(DayEndTest, ClosingADayThatGoesOnChargesTheRentSavesAndOpensTheNextDay) {
    open(3, 100, 50);
    ASSERT_EQ(day_end->get_rows().size(), 2u);
    EXPECT_EQ(day_end->get_income_label().get_text(), "110$");
    // 100 held plus 110 earned. The rent is not taken until the close button is pressed.
    EXPECT_EQ(day_end->get_total_label().get_text(), "210$");
    // Days 0 to 3 at 4.0 each make 16.0.
    EXPECT_EQ(day_end->get_progress_number().get_text(), "16.0%");
    EXPECT_EQ(day_end->get_rate_label().get_text(), "+4.0%");
    EXPECT_FALSE(day_end->game_over);
    // The wrong cause's row: the cross and a why.
    EXPECT_NE(day_end->get_rows()[1]->find_child("Why", false), nullptr);
    EXPECT_EQ(day_end->get_rows()[0]->find_child("Why", false), nullptr);

    press_close();
    EXPECT_EQ(manager().CREDITS, 160);
    EXPECT_EQ(day_end->get_total_label().get_text(), "160$");
    EXPECT_EQ(day_end->get_difference_label().get_text(), "-50$");
    EXPECT_EQ(day_end->get_rent_label().get_text(), "SAVING");
    EXPECT_TRUE(day_end->get_close_button().is_disabled());
    EXPECT_EQ(manager().CURRENT_DAY, 4);
    // The snapshot is filed under the day about to start and holds the credits after the rent: 210
    // - 50 = 160.
    ASSERT_TRUE(manager().PROGRESS.contains(4));
    EXPECT_EQ(manager().PROGRESS.at(4)->CREDITS, 160);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "save_data.dat"));
    // Covers the wait after closing, a fade out and a fade in, with a little to spare.
    harness->advance(DayEnd::CLOSE_WAIT + 2 * FADE_SECONDS + 0.2);
    frames(2);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->get_name(), "third");
}

TEST_F(DayEndTest, RentTheCreditsCannotMeetEndsTheGameBankruptWithNothingSaved) {
    open(3, 0, 200);
    // Known before the close button is pressed: 0 + 110 cannot cover 200.
    EXPECT_TRUE(day_end->game_over);
    const std::map<std::string, int> bankrupt{{"spouse", 2}, {"player", 7}, {"corp", 10}, {"world", 12}};
    EXPECT_EQ(manager().ENDING, bankrupt);
    press_close();
    // The rent is charged in full even so, which leaves the credits at -90.
    EXPECT_EQ(manager().CREDITS, 110 - 200);
    EXPECT_EQ(manager().CURRENT_DAY, 3);
    EXPECT_TRUE(manager().PROGRESS.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "save_data.dat"));
    harness->advance(DayEnd::CLOSE_WAIT + 2 * FADE_SECONDS + 0.2);
    frames(2);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->get_name(), "first");
}

TEST_F(DayEndTest, TheLastDayEndsTheGameWithTheEndingsAsTheyStand) {
    // 1110 credits easily cover a rent of 10, so the day alone ends the game and the endings keep
    // their starting values.
    open(24, 1000, 10);
    EXPECT_TRUE(day_end->game_over);
    EXPECT_EQ(manager().ENDING, GameManager::start_ending());
}

TEST_F(DayEndTest, AQuestCompletedOnItsLastDayEndsTheGameWithItsEndingsEvenWhenTheRentIsPaid) {
    QuestParams boss;
    boss.quest_name = QuestParams::QUESTS::BOSS_INFECTION;
    boss.quantity = 1;
    boss.start_day = 1;
    boss.end_day = 3;
    // One mark meets the quantity of 1, and day 3 is the quest's last. The rent is affordable, so
    // only the quest can end the game; its endings differ from the bankrupt ones in the player's,
    // 5 instead of 7.
    open(3, 1000, 10, {boss}, {{"BOSS_INFECTION", {{2, {{0, true}}}}}});
    EXPECT_EQ(day_end->why_over, GameOver::ending_quest);
    const std::map<std::string, int> infected{{"spouse", 2}, {"player", 5}, {"corp", 10}, {"world", 12}};
    EXPECT_EQ(manager().ENDING, infected);
    press_close();
    EXPECT_TRUE(manager().PROGRESS.empty());
}

TEST_F(DayEndTest, PressingAMarkFloatsItsTooltipUntilTheButtonIsReleased) {
    open(3, 100, 50);
    PressTooltip& income = day_end->get_rows()[0]->get_income_label();
    const engine::Rect2 rect = income.get_global_rect();
    const engine::Vec2 at = rect.position + rect.size * 0.5f;
    harness->mouse_press(at);
    frames(1);
    // The tooltip is found through its group while the button is held, and the group must be empty
    // a frame after the release.
    auto floating = tree().get_nodes_in_group("tooltips");
    ASSERT_EQ(floating.size(), 1u);
    harness->mouse_release(at);
    frames(1);
    EXPECT_TRUE(tree().get_nodes_in_group("tooltips").empty());
    // The first body has both its cause and its species right, so both rewards are listed.
    EXPECT_EQ(income.get_tooltip_text(), "CAUSE: +30$\nIDENTITY: +40$");
}

}  // namespace
