/*
 * Keeps a check box and the platform's full-screen state in step: a click asks the platform to
 * switch, and process() sets the box from what the platform reports, without a signal, so that the
 * update does not ask for another switch.
 */
#include "game/computer/settings/window_mode_box.h"

#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "game/computer/settings/settings_keys.h"
#include "game/singletons/global.h"

namespace xenopsy {

WindowModeBox::WindowModeBox(std::string name) : engine::CheckBox(std::move(name)) {
    set_text_key(keys::WINDOW_MODE.value());
    set_toggle_mode(true);
    toggled.connect(this, [this](bool windowed) { _on_toggled(windowed); });
}

void WindowModeBox::ready() {
    set_process(true);
    process(0);
}

void WindowModeBox::process(double) {
    // The keys switch the window too; the box shows what the window is.
    const auto* platform = get_tree()->find_service<engine::Platform>();
    if (!platform) return;
    set_pressed_no_signal(!platform->is_fullscreen());
}

void WindowModeBox::_on_toggled(bool windowed) {
    auto* platform = get_tree()->find_service<engine::Platform>();
    if (!platform) return;
    // On a refused switch win_mode keeps its value, and the next process() puts the box back.
    if (platform->set_fullscreen(!windowed)) Global::of(*this).win_mode = windowed;
}

}  // namespace xenopsy
