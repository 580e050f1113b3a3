#pragma once
// The translation keys the day end and its rows show.

#include "game/records/text_keys.h"

namespace xenopsy::keys {
inline const TextKey DAILY_COST{"DAILY_COST"};
inline const TextKey SAVING{"SAVING"};
inline const TextKey CLOSE_DAY{"CLOSE_DAY"};
inline const TextKey DAY_INCOME{"DAY_INCOME"};
inline const TextKey CREDITS_TOTAL{"CREDITS_TOTAL"};
inline const TextKey STORY_PROGRESS{"STORY_PROGRESS"};
inline const TextKey IDENTITY_CORRECT{"IDENTITY_CORRECT"};
inline const TextKey IDENTITY_INCORRECT{"IDENTITY_INCORRECT"};
inline const TextKey CAUSE_CORRECT{"CAUSE_CORRECT"};
inline const TextKey INDIRECT_CAUSE{"INDIRECT_CAUSE"};
inline const TextKey CLEANING_CORRECT{"CLEANING_CORRECT"};
inline const TextKey CLEANING_INCORRECT{"CLEANING_INCORRECT"};
inline const TextKey DISPOSAL_CORRECT{"DISPOSAL_CORRECT"};
inline const TextKey DISPOSAL_INCORRECT{"DISPOSAL_INCORRECT"};
inline const TextKey DESTINATION_CORRECT{"DESTINATION_CORRECT"};
inline const TextKey DESTINATION_INCORRECT{"DESTINATION_INCORRECT"};
inline const TextKey CAUSE{"CAUSE"};
inline const TextKey SAVE_SET_ASIDE{"SAVE_SET_ASIDE"};
}  // namespace xenopsy::keys
