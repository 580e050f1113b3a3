/*
 * Wires a child timer to the player itself: ready() starts it, since the random source is reached
 * through the tree, and each tick sets a stream and plays it.
 */
#include "game/effects/beeper.h"

#include "engine/core/scene_tree.h"
#include "engine/time/timer.h"

namespace xenopsy {

Beeper::Beeper(std::string name) : engine::AudioStreamPlayer(std::move(name)) {
    timer_ = make_child<engine::Timer>("BeepTimer");
    timer_->timeout.connect(this, [this] { _on_timer_timeout(); });
}

void Beeper::ready() { timer_->start(get_tree()->random().range_float(MIN_PERIOD_SECONDS, MAX_PERIOD_SECONDS)); }

void Beeper::_on_timer_timeout() {
    set_stream_path(SOUNDS[size_t(get_tree()->random().pick_index(SOUNDS))].value());
    play();
}

}  // namespace xenopsy
