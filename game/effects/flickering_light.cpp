/*
 * Runs the flicker as a loop between a timer and a tween: a timeout starts the tween, whose last
 * step restarts the timer.
 */
#include "game/effects/flickering_light.h"

#include "engine/core/scene_tree.h"
#include "engine/time/time_service.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"

namespace xenopsy {

void FlickeringLight::set_timer(engine::Timer* timer) {
    timer_ = timer;
    if (timer) timer->timeout.connect(this, [this] { flicker(); });
}

void FlickeringLight::flicker() {
    if (!is_on || !get_tree()) return;
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Linear);
    // Four steps of 0.1 s end at 128 / 255, about 0.5, the resting opacity.
    for (float alpha : STEPS) tween->tween_property(this, "modulate:a", alpha, STEP_SECONDS);
    tween->tween_callback([this] {
        if (engine::Timer* timer = timer_.get())
            timer->start(get_tree()->random().range_float(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS));
    });
}

}  // namespace xenopsy
