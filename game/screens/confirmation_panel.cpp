/*
 * Builds a panel with a question and two buttons, and animates its scale to show and hide it. The
 * panel stays in the tree throughout; asking makes it visible and grows it, dismissing shrinks it
 * and then hides it. The answers leave as signals, so the owner decides what they lead to.
 */
#include "game/screens/confirmation_panel.h"

#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/records/text_keys.h"

namespace xenopsy {

ConfirmationPanel::ConfirmationPanel(engine::Rect2 rect) : engine::Panel("Confirmation") {
    set_rect(rect);
    // Scaling works around the pivot; placed at the middle, it makes the panel grow evenly to all
    // sides.
    set_pivot_offset(rect.size * 0.5f);
    set_scale({0, 0});
    set_visible(false);
    const float margin = 40, button_height = 80, button_width = 220;
    question_ = make_child<engine::Label>("Question");
    // In an 800 by 400 panel the label is 720 by 200 and ends at 240, one margin above the button
    // row at 280.
    question_->set_rect({{margin, margin}, {rect.size.x - 2 * margin, rect.size.y - 3 * margin - button_height}});
    question_->set_autowrap(true);
    question_->set_horizontal_alignment(engine::HAlign::Center);
    const float row = rect.size.y - margin - button_height;
    yes_ = make_child<engine::Button>("Yes");
    yes_->set_text_key(keys::YES.value());
    // The buttons sit either side of the centre with one margin between them: in that panel Yes
    // spans 160 to 380 and No starts at 420.
    yes_->set_rect({{rect.size.x / 2 - margin / 2 - button_width, row}, {button_width, button_height}});
    no_ = make_child<engine::Button>("No");
    no_->set_text_key(keys::NO.value());
    no_->set_rect({{rect.size.x / 2 + margin / 2, row}, {button_width, button_height}});
    // Yes leaves the panel open; closing it is up to whoever listens.
    yes_->pressed.connect(this, [this] { confirmed.emit(); });
    no_->pressed.connect(this, [this] {
        // The shrinking has only begun when declined goes out, so listeners still find the panel
        // visible.
        dismiss();
        declined.emit();
    });
}

void ConfirmationPanel::ask(const std::string& text_key) {
    question_->set_text_key(text_key);
    set_visible(true);
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    tween->tween_property(this, "scale", engine::Vec2{1, 1}, GROW_SECONDS);
}

void ConfirmationPanel::dismiss() {
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    tween->tween_property(this, "scale", engine::Vec2{0, 0}, GROW_SECONDS);
    // Hiding must wait for the tween's end, or the shrinking would not be seen.
    tween->finished.connect(this, [this] { set_visible(false); });
}

}  // namespace xenopsy
