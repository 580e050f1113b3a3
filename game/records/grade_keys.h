#pragma once
// The translation keys that tell a graded answer right or wrong: the verdict cloud
// and the day end's rows say them alike.

#include "game/records/text_keys.h"

namespace xenopsy::keys {
inline const TextKey CAUSE_CORRECT{"CAUSE_CORRECT"};
inline const TextKey INDIRECT_CAUSE{"INDIRECT_CAUSE"};
inline const TextKey IDENTITY_CORRECT{"IDENTITY_CORRECT"};
inline const TextKey IDENTITY_INCORRECT{"IDENTITY_INCORRECT"};
inline const TextKey CLEANING_CORRECT{"CLEANING_CORRECT"};
inline const TextKey CLEANING_INCORRECT{"CLEANING_INCORRECT"};
inline const TextKey DISPOSAL_CORRECT{"DISPOSAL_CORRECT"};
inline const TextKey DISPOSAL_INCORRECT{"DISPOSAL_INCORRECT"};
inline const TextKey DESTINATION_CORRECT{"DESTINATION_CORRECT"};
inline const TextKey DESTINATION_INCORRECT{"DESTINATION_INCORRECT"};
}  // namespace xenopsy::keys
