/*
 * Waits a fresh random time before each burst by restarting a one-shot timer from its own timeout.
 * `once` is read in ready(), so it must be set before then.
 */
#include "game/effects/random_emitter.h"

#include "engine/core/scene_tree.h"
#include "engine/time/timer.h"

namespace xenopsy {

void RandomEmitter::ready() {
    engine::Particles2D::ready();
    if (once) return;
    timer_ = make_child<engine::Timer>("EmitTimer");
    timer_->set_one_shot(true);
    timer_->timeout.connect(this, [this] {
        set_emitting(true);
        start_wait();
    });
    start_wait();
}

void RandomEmitter::start_wait() {
    timer_->start(get_tree()->random().range_float(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS));
}

}  // namespace xenopsy
