#pragma once
// The texts of the main menu and the opening story.

#include "game/records/text_keys.h"

namespace xenopsy::keys {
inline const TextKey NEW_GAME{"NEW_GAME"};
inline const TextKey CONTINUE{"CONTINUE"};
inline const TextKey SETTINGS{"SETTINGS"};
inline const TextKey BACK{"BACK"};
inline const TextKey SKIP{"SKIP"};
inline const TextKey SELECT_DAY{"SELECT_DAY"};
inline const TextKey CREDITS{"CREDITS"};
inline const TextKey CREDITS_TEXT{"CREDITS_TEXT"};
inline const TextKey CONFIRM_LOST_ALL_PROGRESS{"CONFIRM_LOST_ALL_PROGRESS"};
inline const TextKey CONFIRM_LOST_PROGRESS{"CONFIRM_LOST_PROGRESS"};
}  // namespace xenopsy::keys
