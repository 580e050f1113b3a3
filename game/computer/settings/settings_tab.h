#pragma once
// The computer's settings tab: the sound, the language and the window during a
// working day, the way back to the menu (the day is abandoned, nothing saved), the
// way out, and the maker's pages.

#include "engine/core/math.h"
#include "engine/ui/control.h"
#include "game/records/store_links.h"

namespace xenopsy {

class SettingsTab : public engine::Control {
public:
    SettingsTab(engine::Vec2 size, StoreLinks links = StoreLinks::of_build());

private:
    void _on_menu_pressed();
    void _on_exit_pressed();
};

}  // namespace xenopsy
