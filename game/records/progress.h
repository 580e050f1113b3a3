#pragma once
// The snapshot of the playthrough at the start of one day, as the save file keeps
// it. A snapshot is taken and restored by deep copy, so later play never changes it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/records/day_progress.h"
#include "game/records/item_params.h"

namespace xenopsy {

// Quest name, then day, then level: whether that body counted for the quest.
using QuestProgress = std::map<std::string, std::map<int, std::map<int, bool>>>;

struct Progress {
    int CURRENT_DAY = 0;
    // The results of the day just closed.
    std::map<int, std::shared_ptr<DayProgress>> DAY_PROGRESS;
    int64_t CREDITS = 0;
    std::map<std::string, int> ENDING;
    std::map<int, std::vector<ItemParams>> FILES;
    std::map<int, int> VERIFIED_ALIENS;
    QuestProgress QUEST_PROGRESS;
};

}  // namespace xenopsy
