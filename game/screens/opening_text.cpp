/*
 * Writes the opening's text blocks one after another, each starting when the one before is fully
 * revealed, and then offers the continue button. The sequence is a coroutine started on entering
 * the tree, with the music paused and one lettering sound held across all blocks.
 */
#include "game/screens/opening_text.h"

#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "game/records/layout_fields.h"
#include "game/screens/menu_keys.h"
#include "game/screens/reveal_label.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

OpeningText::OpeningText(const OpeningLayout& layout) : engine::Control("OpeningText"), layout_(layout) {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    make_child<engine::ColorRect>("Background", layout.background)->set_size(canvas);
    auto* column = make_child<engine::VBoxContainer>("Blocks");
    column->set_rect(layout.text_rect);
    column->set_separation(32);
    for (size_t i = 0; i < layout.blocks.size(); ++i) {
        auto* block = column->make_child<RevealLabel>("Block" + std::to_string(i + 1));
        block->set_custom_minimum_size({layout.text_rect.size.x, 0});
        blocks_.push_back(block);
    }
    continue_ = make_child<engine::Button>("Continue");
    continue_->set_text_key(keys::CONTINUE.value());
    // Centred and 40 below the text: with a canvas 1920 wide and the default text rectangle it
    // starts at 810, 900.
    continue_->set_rect({{canvas.x / 2 - 150, layout.text_rect.end().y + 40}, {300, 80}});
    continue_->set_visible(false);
    continue_->pressed.connect(this, [this] {
        GameManager& manager = GameManager::of(*this);
        // Uses the member copy, since the constructor's layout reference may be gone when the
        // button is pressed. An empty next opens the level.
        manager.change_scene(layout_.next.empty() ? manager.LEVEL_SCENE : layout_.next);
    });
}

void OpeningText::ready() {
    SoundManager::of(*this).pause_music(true);
    start(run());
}

engine::Task<> OpeningText::run() {
    co_await engine::wait(START_SECONDS);
    SoundManager& sounds = SoundManager::of(*this);
    sounds.play_sound(LETTERING_SOUND, false);
    for (size_t i = 0; i < blocks_.size(); ++i) {
        // The constructor made one label per text, so the index fits both lists. From the fourth
        // block on, the time at index 3 is reused, which keeps a longer list inside the table.
        blocks_[i]->reveal(layout_.blocks[i], BLOCK_SECONDS[std::min<size_t>(i, 3)]);
        co_await engine::next(blocks_[i]->revealed);
    }
    sounds.stop_sound(LETTERING_SOUND);
    co_await engine::wait(CONTINUE_SECONDS);
    continue_->set_visible(true);
}

}  // namespace xenopsy
