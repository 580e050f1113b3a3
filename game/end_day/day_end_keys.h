#pragma once
// The translation keys the day end and its rows show.

#include "game/records/grade_keys.h"
#include "game/records/text_keys.h"

namespace xenopsy::keys {
inline const TextKey DAILY_COST{"DAILY_COST"};
inline const TextKey SAVING{"SAVING"};
inline const TextKey CLOSE_DAY{"CLOSE_DAY"};
inline const TextKey DAY_INCOME{"DAY_INCOME"};
inline const TextKey CREDITS_TOTAL{"CREDITS_TOTAL"};
inline const TextKey STORY_PROGRESS{"STORY_PROGRESS"};
inline const TextKey CAUSE{"CAUSE"};
inline const TextKey SAVE_SET_ASIDE{"SAVE_SET_ASIDE"};
}  // namespace xenopsy::keys
