/*
 * Runs the self-checks when a body arrives and the grading when it leaves.
 */
#include "game/workday/level_manager.h"

#include <cstdio>

#include "game/rules/body_self_check.h"

namespace xenopsy {

void LevelManager::_on_level_started(const BodyParams* body) const {
    std::printf("Level started!\n");
    if (body) print_body_alarms(*body);
}

const DayProgress& LevelManager::_on_level_finished(const RuleBook& book, const BodyOnTable& body, int level,
                                                    QuestProgress& quests) {
    // The manager passes itself to grade, which must run before RESULTS is returned.
    grade(book, body, level, *this, quests);
    return RESULTS;
}

}  // namespace xenopsy
