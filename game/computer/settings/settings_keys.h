#pragma once
// The texts of the settings controls, which the computer's settings tab and the
// main menu's settings page share.

#include "game/records/text_keys.h"

namespace xenopsy::keys {
inline const TextKey SOUND{"SOUND"};
inline const TextKey MUSIC{"MUSIC"};
inline const TextKey AMBIENT{"AMBIENT"};
inline const TextKey WINDOW_MODE{"WINDOW_MODE"};
inline const TextKey MENU{"MENU"};
inline const TextKey EXIT{"EXIT"};
inline const TextKey DEVELOPER_PAGE{"DEVELOPER_PAGE"};
inline const TextKey COMMUNITY{"COMMUNITY"};
inline const TextKey STORE_PAGE{"STORE_PAGE"};
}  // namespace xenopsy::keys
