/*
 * Shows a tooltip between a left press and the matching release, with holding_ remembering that
 * this caption started it.
 */
#include "game/computer/database/hold_tip.h"

#include "engine/input/input_event.h"
#include "game/singletons/data.h"
#include "game/singletons/global.h"

namespace xenopsy {

HoldTip::HoldTip(std::string name, const TextKey& tip) : engine::Label(std::move(name)), tip_(&tip) {
    set_mouse_filter(engine::MouseFilter::Stop);
}

void HoldTip::gui_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left) return;
    if (event.pressed) {
        holding_ = true;
        Global::of(*this).show_tooltip(Data::of(*this).tr(tip_->value()));
    } else if (holding_) {
        // Without the flag, a release whose press fell elsewhere would hide a tooltip this caption
        // never showed.
        holding_ = false;
        Global::of(*this).hide_tooltip();
    }
    event.handled = true;
}

}  // namespace xenopsy
