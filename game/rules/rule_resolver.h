#pragma once
// Decides which workplace rules apply to a finished body and what each demands. The
// first rule to reach a slot decides it: the day's requests come before the
// protocols, those before the memos, the memos before the default memo, and inside a
// group the list order. The same test of a rule tells whether a body counts for a quest.

#include "game/records/rule_params.h"
#include "game/rules/action_table.h"
#include "game/rules/body_on_table.h"
#include "game/rules/rule_book.h"

namespace xenopsy {

class RuleResolver {
public:
    // What the rules demand of the body last resolved; rebuilt for every resolution.
    ActionTable is_action_set;
    // The demands of the quest rule last tested.
    ActionTable is_quest_set;

    // Whether every set field of `rule`'s condition holds for `body`; the default memo
    // (`is_default`) always applies.
    static bool applies(const RuleParams& rule, const BodyOnTable& body, bool is_default = false);

    // Tests one rule and, when it applies, fills the action table (a workplace rule) or
    // the quest table (`is_protocol` false).
    void comparing_to_protocol(const RuleParams& rule, const BodyOnTable& body, const RuleParams* default_memo,
                               bool is_protocol = true);
    // Empties the action table and resolves every group the day allows into it.
    void _find_applicable_conditions(const RuleBook& book, const BodyOnTable& body);
    // Empties the quest table and tests a quest's rule into it.
    void test_quest(const RuleParams& request, const BodyOnTable& body);

    bool _all_actions_set() const { return is_action_set.is_complete(); }

private:
    // The rules of `list` in order, stopping once the table is complete.
    void _apply_group(const Rules& list, const BodyOnTable& body, const RuleParams* default_memo);
    void memo_step(const RuleBook& book, const BodyOnTable& body);
    void test_default(const RuleBook& book, const BodyOnTable& body);
};

}  // namespace xenopsy
