#pragma once
// The level manager of a working day: it holds the player's answers for the body on
// the table, which the report tool makes and clears and the lever checks, and it
// judges each body when it leaves: the rules that apply, the grade, the quests. The
// level screen reads the table for it and calls it before anyone else hears that a
// body started or left, so the grade always reads the answers and the table as the
// player left them.

#include <optional>

#include "engine/core/node.h"
#include "game/records/report_params.h"
#include "game/rules/body_grading.h"
#include "game/rules/body_on_table.h"
#include "game/rules/rule_resolver.h"

namespace xenopsy {

class LevelManager : public engine::Node, public RuleResolver, public BodyGrading {
public:
    LevelManager() : engine::Node("Manager") {}

    // No record until the first body starts; empty again between bodies.
    std::optional<ReportParams> ANSWERS;

    // The self-checks of the body that just came in: one cause, and a reason on each other harm.
    void _on_level_started(const BodyParams* body) const;
    // Grades the body at `level` of the day as it leaves the table, adding its quests'
    // outcomes to `quests`; the result is RESULTS.
    const DayProgress& _on_level_finished(const RuleBook& book, const BodyOnTable& body, int level,
                                          QuestProgress& quests);
};

}  // namespace xenopsy
