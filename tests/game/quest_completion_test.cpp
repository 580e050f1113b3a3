// Quests judged on their last day: the count over every day and body, the lines they
// print, the endings a completed one sets and whether it ends the game.

#include "game/end_day/quest_completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/records/ending_loader.h"

namespace {

using namespace xenopsy;
using Q = QuestParams::QUESTS;
using B = QuestParams::BONUSES;
using F = DataEnums::FINALES;

// Every quest starts on day 0, so in these tests only the end day decides when it is judged.
QuestParams quest(Q name, int quantity, int end_day, B bonus) {
    QuestParams q;
    q.quest_name = name;
    q.quantity = quantity;
    q.start_day = 0;
    q.end_day = end_day;
    q.bonus = bonus;
    return q;
}

// Finales are kept as plain numbers under the names of their lines, the form quest_manager writes
// to.
std::map<std::string, int> ending(F spouse, F player, F corp, F world) {
    return {{"spouse", int(spouse)}, {"player", int(player)}, {"corp", int(corp)}, {"world", int(world)}};
}

TEST(QuestCompletion, CountsTrueMarksOverEveryDayAndSetsTheEndingsOnlyWhenEnough) {
    // Two right bodies on two days and a mishandled one: two count.
    const QuestProgress progress{{"REBELS", {{1, {{0, true}, {1, false}}}, {3, {{2, true}}}}}};
    // The state before judging. It differs from what REBELS sets in every line but the player's,
    // so an unwanted change would be seen.
    const auto start = ending(F::SPOUSE_KEEP, F::PLAYER_ARREST, F::CORP_ARREST, F::WORLD_KEEP);
    // The progress holds two true marks, one on day 1 and one on day 3. A quantity of 2 is met and
    // 3 is not. A met quest without a bonus ends the game, while the same quest with SKIP_RENT
    // sets the same endings and lets it go on.
    struct Case {
        int quantity;
        int end_day;
        B bonus;
        bool ends_game;
        std::map<std::string, int> endings;
        std::string printed;
    };
    const Case cases[] = {
        {2, 3, B::NONE, true, ending(F::SPOUSE_DISABLE, F::PLAYER_ARREST, F::CORP_DEAD, F::WORLD_STOPPED),
         "END OF QUEST <<<<<<<<<<< REBELS\nREBELS QUEST COMPLETED!\n"},
        {2, 3, B::SKIP_RENT, false, ending(F::SPOUSE_DISABLE, F::PLAYER_ARREST, F::CORP_DEAD, F::WORLD_STOPPED),
         "END OF QUEST <<<<<<<<<<< REBELS\nREBELS QUEST COMPLETED!\n"},
        {3, 3, B::NONE, false, start, "END OF QUEST <<<<<<<<<<< REBELS\nQUEST REBELS NOOOOOOOOOT COMPLETED\n"},
        // Not its last day: nothing judged, nothing printed.
        {1, 4, B::NONE, false, start, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed + " quantity " + std::to_string(c.quantity));
        // quest_manager changes the endings it is given, so each case gets a fresh copy.
        auto endings = start;
        std::ostringstream out;
        // The 3 is the day being judged; the quest ending on day 4 is passed over although its
        // quantity of 1 is already met.
        EXPECT_EQ(quest_manager({quest(Q::REBELS, c.quantity, c.end_day, c.bonus)}, progress, 3, endings, out),
                  c.ends_game);
        EXPECT_EQ(endings, c.endings);
        EXPECT_EQ(out.str(), c.printed);
    }
}

// BOSS_INFECTION has no entry in the progress, so it prints its end but neither of the two
// results. Both other quests are completed on the same day, and one set of endings remains.
TEST(QuestCompletion, AQuestNoBodyCountedForPrintsOnlyItsEndAndTheLastCompletedDecides) {
    const QuestProgress progress{{"ARTIFACT", {{2, {{0, true}}}}}, {"IMMORTALITY_3", {{2, {{1, true}}}}}};
    auto endings = ending(F::SPOUSE_KEEP, F::PLAYER_ARREST, F::CORP_ARREST, F::WORLD_KEEP);
    std::ostringstream out;
    // The result is false: the only quest without a bonus was not completed, and the two completed
    // ones carry MONEY.
    EXPECT_FALSE(quest_manager({quest(Q::BOSS_INFECTION, 1, 2, B::NONE), quest(Q::ARTIFACT, 1, 2, B::MONEY),
                                quest(Q::IMMORTALITY_3, 1, 2, B::MONEY)},
                               progress, 2, endings, out));
    EXPECT_EQ(out.str(),
              "END OF QUEST <<<<<<<<<<< BOSS_INFECTION\n"
              "END OF QUEST <<<<<<<<<<< ARTIFACT\nARTIFACT QUEST COMPLETED!\n"
              "END OF QUEST <<<<<<<<<<< IMMORTALITY_3\nIMMORTALITY_3 QUEST COMPLETED!\n");
    EXPECT_EQ(endings, ending(F::SPOUSE_DISABLE, F::PLAYER_HAPPY, F::CORP_BUNCRUPT, F::WORLD_REVIVED));
}

TEST(QuestCompletion, EveryFinaleAQuestSetsHasAnEndingPiece) {
    // The content check asks for a piece for every reachable finale; a quest must not
    // reach one it does not know.
    for (Q name : engine::enum_members<Q>()) {
        // Null means that the quest sets no endings, which is allowed for NONE alone.
        const QuestEnding* sets = quest_ending(name);
        if (name == Q::NONE) {
            EXPECT_EQ(sets, nullptr);
            continue;
        }
        // Fatal, since the lines below read through the pointer.
        ASSERT_NE(sets, nullptr) << enum_name(name);
        const std::pair<const char*, F> lines[] = {
            {"spouse", sets->spouse}, {"player", sets->player}, {"corp", sets->corp}, {"world", sets->world}};
        for (const auto& [line, finale] : lines) {
            // The names must match the keys of reachable_finales(), because at() throws on an
            // unknown line.
            const auto& reachable = reachable_finales().at(line);
            EXPECT_NE(std::find(reachable.begin(), reachable.end(), finale), reachable.end())
                << enum_name(name) << " " << line;
        }
    }
}

}  // namespace
