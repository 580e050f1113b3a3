/*
 * Plays one computer message as a timed coroutine: slide in, write the text, then reveal the
 * conditions or the continue button. The skip button cuts this short by setting skipped_ and
 * showing everything itself, and the coroutine leaves at its next check of that flag. With
 * conditions, the continue button is governed by their check boxes; without them, by the end of
 * the sequence or by a skip.
 */
#include "game/screens/opening_message.h"

#include <algorithm>

#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/panel.h"
#include "game/records/layout_fields.h"
#include "game/screens/menu_keys.h"
#include "game/screens/opening_text.h"
#include "game/screens/reveal_label.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

OpeningMessage::OpeningMessage(const OpeningLayout& layout, const OpeningMessageLayout& message)
    : engine::Control("OpeningMessage"), message_(message) {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    make_child<engine::ColorRect>("Background", layout.background)->set_size(canvas);
    // The computer waits below the screen until it slides in.
    computer_ = make_child<engine::Panel>("Computer");
    computer_->set_rect({{0, canvas.y}, layout.computer.size});
    // The message on top, the conditions in rows under it.
    const float margin = 120, width = layout.computer.size.x - 2 * margin;
    text_ = computer_->make_child<RevealLabel>("Message");
    text_->set_rect({{margin, 100}, {width, 420}});
    for (size_t i = 0; i < message.conditions.size(); ++i) {
        auto* box = computer_->make_child<engine::CheckBox>("Condition" + std::to_string(i + 1));
        box->set_text_key(message.conditions[i]);
        // Rows are 90 apart and 64 high: the first spans 560 to 624, the second starts at 650. At
        // the default height of 1080 the buttons begin at 920, so four rows fit above them.
        box->set_rect({{margin, 560 + 90 * float(i)}, {width, 64}});
        box->set_toggle_mode(true);
        box->add_to_group(AGREE_GROUP);
        box->set_visible(false);
        box->toggled.connect(this, [this](bool) { update_continue(); });
        conditions_.push_back(box);
    }
    const float row = layout.computer.size.y - 160;
    skip_ = computer_->make_child<engine::Button>("Skip");
    skip_->set_text_key(keys::SKIP.value());
    skip_->set_rect({{layout.computer.size.x - 420, row}, {300, 80}});
    skip_->set_visible(false);
    skip_->pressed.connect(this, [this] { _on_skip_pressed(); });
    continue_ = computer_->make_child<engine::Button>("Continue");
    continue_->set_text_key(keys::CONTINUE.value());
    continue_->set_rect({{layout.computer.size.x / 2 - 150, row}, {300, 80}});
    continue_->set_visible(false);
    continue_->pressed.connect(this, [this] {
        GameManager& manager = GameManager::of(*this);
        // An empty next leads on to the level.
        manager.change_scene(message_.next.empty() ? manager.LEVEL_SCENE : message_.next);
    });
}

// Starts here and not in the constructor, as run() looks up the sound manager through the tree.
void OpeningMessage::ready() { start(run()); }

// Once the skip button is visible a press can come during any wait, so skipped_ is checked after
// each one from there on. A new wait needs the same check, or the sequence would go on changing
// buttons after a skip.
engine::Task<> OpeningMessage::run() {
    SoundManager& sounds = SoundManager::of(*this);
    sounds.play_sound(SLIDE_SOUND, false);
    auto tween = engine::create_tween(computer_);
    tween->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    tween->tween_property(computer_, "position", engine::Vec2{0, 0}, SLIDE_SECONDS);
    co_await engine::next(tween->finished);
    co_await engine::wait(SKIP_DELAY_SECONDS);
    skip_->set_visible(true);
    sounds.play_sound(OpeningText::LETTERING_SOUND, false);
    text_->reveal(message_.text, message_.seconds);
    co_await engine::next(text_->revealed);
    // The skip handler has already stopped the lettering sound and shown the boxes, so there is
    // nothing left to tidy.
    if (skipped_) co_return;
    sounds.stop_sound(OpeningText::LETTERING_SOUND);
    for (engine::CheckBox* box : conditions_) {
        co_await engine::wait(CONDITION_SECONDS);
        if (skipped_) co_return;
        box->set_visible(true);
    }
    co_await engine::wait(HIDE_SKIP_SECONDS);
    if (skipped_) co_return;
    skip_->set_visible(false);
    // With conditions the sequence ends here and Continue waits for the boxes; without them it
    // appears after one more pause.
    if (!conditions_.empty()) co_return;
    co_await engine::wait(CONTINUE_SECONDS);
    if (skipped_) co_return;
    continue_->set_visible(true);
}

void OpeningMessage::_on_skip_pressed() {
    // Set before show_all, so that run() finds the flag raised if showing the text wakes it.
    skipped_ = true;
    skip_->set_visible(false);
    text_->show_all();
    SoundManager::of(*this).stop_sound(OpeningText::LETTERING_SOUND);
    for (engine::CheckBox* box : conditions_) box->set_visible(true);
    update_continue();
}

void OpeningMessage::update_continue() {
    // std::all_of is true for an empty list, hence the separate case. It shows Continue after a
    // skip and does not hide it once visible.
    if (conditions_.empty()) {
        continue_->set_visible(skipped_ || continue_->is_visible());
        return;
    }
    continue_->set_visible(std::all_of(conditions_.begin(), conditions_.end(),
                                       [](const engine::CheckBox* box) { return box->is_pressed(); }));
}

}  // namespace xenopsy
