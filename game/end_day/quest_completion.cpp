/*
 * Judges the quests that end on a given day. quest_manager counts the bodies handled rightly with
 * quest_count, compares that with the quantity the quest asks for, and takes the four finales of a
 * completed quest from the table in quest_ending. Progress is keyed by the quest's enum name, so
 * that name has to match the one used when the marks were recorded.
 */
#include "game/end_day/quest_completion.h"

namespace xenopsy {

const QuestEnding* quest_ending(QuestParams::QUESTS quest) {
    using Q = QuestParams::QUESTS;
    using F = DataEnums::FINALES;
    // Built once, on the first call; the pointers handed out stay valid because the table is
    // static and never changes.
    static const std::map<Q, QuestEnding> table{
        {Q::FINANSIST_SPOUSE,
         {F::SPOUSE_KEEP, F::PLAYER_PAIN, F::CORP_KEEP, F::WORLD_KEEP, "FINANSIST SPUSE QUEST COMPLETED!"}},
        {Q::ARTIFACT,
         {F::SPOUSE_REVIVE, F::PLAYER_SPOUSE_HAPPY, F::CORP_KEEP, F::WORLD_KEEP, "ARTIFACT QUEST COMPLETED!"}},
        {Q::BOSS_INFECTION,
         {F::SPOUSE_DISABLE, F::PLAYER_DEAD, F::CORP_KEEP, F::WORLD_KEEP, "BOSS_INFECTION QUEST COMPLETED!"}},
        {Q::COPS_EVIDENCE,
         {F::SPOUSE_DISABLE, F::PLAYER_HAPPY, F::CORP_ARREST, F::WORLD_STOPPED, "COPS_EVIDENCE QUEST COMPLETED!"}},
        {Q::REBELS, {F::SPOUSE_DISABLE, F::PLAYER_ARREST, F::CORP_DEAD, F::WORLD_STOPPED, "REBELS QUEST COMPLETED!"}},
        {Q::IMMORTALITY_1,
         {F::SPOUSE_REVIVE, F::PLAYER_SPOUSE, F::CORP_STRIVE, F::WORLD_ENEQUITY, "IMMORTALITY_1 QUEST COMPLETED!"}},
        {Q::IMMORTALITY_2,
         {F::SPOUSE_DISABLE, F::PLAYER_HAPPY, F::CORP_KEEP, F::WORLD_KEEP, "IMMORTALITY_2 QUEST COMPLETED!"}},
        {Q::IMMORTALITY_3,
         {F::SPOUSE_DISABLE, F::PLAYER_HAPPY, F::CORP_BUNCRUPT, F::WORLD_REVIVED, "IMMORTALITY_3 QUEST COMPLETED!"}},
    };
    const auto found = table.find(quest);
    return found == table.end() ? nullptr : &found->second;
}

int quest_count(const QuestProgress& progress, QuestParams::QUESTS quest) {
    // A quest without marks counts as zero.
    const auto marks = progress.find(std::string(enum_name(quest)));
    if (marks == progress.end()) return 0;
    int count = 0;
    // Only right marks count: two bodies on day 2, one right, and one right body on day 4 give 2.
    for (const auto& [day, bodies] : marks->second)
        for (const auto& [position, right] : bodies) count += right ? 1 : 0;
    return count;
}

bool quest_manager(const std::vector<QuestParams>& quests, const QuestProgress& progress, int day,
                   std::map<std::string, int>& ending, std::ostream& out) {
    bool ends_game = false;
    for (const QuestParams& quest : quests) {
        if (quest.end_day != day) continue;
        const std::string name(enum_name(quest.quest_name));
        out << "END OF QUEST <<<<<<<<<<< " << name << "\n";
        // Without any marks a quest is passed over even if its quantity is zero, and only the end
        // line above is printed.
        if (!progress.contains(name)) continue;
        const QuestEnding* sets = quest_ending(quest.quest_name);
        if (!sets || quest_count(progress, quest.quest_name) < quest.quantity) {
            out << "QUEST " << name << " NOOOOOOOOOT COMPLETED\n";
            continue;
        }
        // The whole map is replaced, so when two quests complete on one day the later in the list
        // decides all four endings.
        ending = {{"spouse", int(sets->spouse)},
                  {"player", int(sets->player)},
                  {"corp", int(sets->corp)},
                  {"world", int(sets->world)}};
        out << sets->completed << "\n";
        // A quest with a bonus sets the endings but lets the game go on. Once set, the flag stays
        // set whatever later quests do.
        if (quest.bonus == QuestParams::BONUSES::NONE) ends_game = true;
    }
    return ends_game;
}

}  // namespace xenopsy
