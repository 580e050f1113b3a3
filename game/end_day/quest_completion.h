#pragma once
// The quests whose last day has come: counted from what grading recorded, and a
// completed one sets all four endings at once.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/data_enums.h"
#include "game/records/progress.h"
#include "game/records/quest_params.h"

namespace xenopsy {

// The four finales a completed quest sets, and the line it prints.
struct QuestEnding {
    DataEnums::FINALES spouse;
    DataEnums::FINALES player;
    DataEnums::FINALES corp;
    DataEnums::FINALES world;
    const char* completed;
};

// Null for NONE, which no quest completes.
const QuestEnding* quest_ending(QuestParams::QUESTS quest);

// Bodies that counted for the quest and were handled as it demands, over all its days.
int quest_count(const QuestProgress& progress, QuestParams::QUESTS quest);

// Judges every quest ending on `day`, in list order, printing its lines to `out`; each
// completed one overwrites `ending`. True when a completed one ends the game.
bool quest_manager(const std::vector<QuestParams>& quests, const QuestProgress& progress, int day,
                   std::map<std::string, int>& ending, std::ostream& out);

}  // namespace xenopsy
