#pragma once
// A workplace rule: a condition on the body and its case file, joined to what it
// demands. Memos, protocols, daily requests, the default memo and each quest's
// request are all rules; only where they are kept sets their precedence.

#include "game/records/rule_action_params.h"
#include "game/records/rule_condition_params.h"

namespace xenopsy {

struct RuleParams {
    // Carried in the content; nothing reads it.
    int start_date = -1;
    RuleConditionParams condition;
    RuleActionParams action;
};

}  // namespace xenopsy
