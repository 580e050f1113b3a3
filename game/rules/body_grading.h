#pragma once
// Grades a finished body: whether the chosen case file is the right one, how good the
// chosen cause is, and, from the days these duties begin, whether cleaning, disposal
// and the places of items and organs obey the rules resolved for it. Then it records,
// for every quest running today, whether the body counted and was handled as the
// quest demands.

#include "game/records/day_progress.h"
#include "game/records/progress.h"
#include "game/rules/body_on_table.h"
#include "game/rules/rule_book.h"
#include "game/rules/rule_resolver.h"

namespace xenopsy {

class BodyGrading {
public:
    // The result being built, for the body at `level` of the day.
    DayProgress RESULTS;

    // The whole grading of one body, quests included; `resolver` holds the tables afterwards.
    void grade(const RuleBook& book, const BodyOnTable& body, int level, RuleResolver& resolver, QuestProgress& quests);
    // Adds this body's outcome for every quest whose days hold today.
    void quest_manager(const RuleBook& book, const BodyOnTable& body, RuleResolver& resolver,
                       QuestProgress& progress) const;

    // --- the steps, each filling its fields of RESULTS
    void _set_cleaning_status(const BodyOnTable& body, const ActionTable& table);
    void _set_disposal_status(const BodyOnTable& body, const ActionTable& table);
    void _set_item_destination_status(const BodyOnTable& body, const ActionTable& table);
    void _set_organ_destination_status(const BodyOnTable& body, const ActionTable& table);

    // Whether the body handled as RESULTS says meets a quest's demands.
    bool quest_done(const ActionTable& quest) const;
};

}  // namespace xenopsy
