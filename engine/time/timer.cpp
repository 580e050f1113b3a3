#include "engine/time/timer.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/time/clock_ns.h"

namespace engine {

double Timer::get_wait_time() const { return ns_to_seconds(wait_ns_); }

void Timer::set_wait_time(double seconds) {
    if (seconds > 0) wait_ns_ = std::max<int64_t>(1, seconds_to_ns(seconds));
}

void Timer::start(double seconds) {
    set_wait_time(seconds);
    left_ns_ = wait_ns_;
    stopped_ = false;
    started_frame_ = get_tree() ? get_tree()->frame_count() : 0;
}

void Timer::stop() {
    stopped_ = true;
    left_ns_ = 0;
}

double Timer::time_left() const { return stopped_ ? 0 : ns_to_seconds(left_ns_); }

void Timer::ready() {
    if (autostart_) start();
}

void Timer::process(double delta) {
    if (stopped_ || paused_) return;
    // The frame it was started in had already passed.
    if (get_tree()->frame_count() == started_frame_) return;
    left_ns_ -= seconds_to_ns(delta);
    if (left_ns_ > 0) return;
    if (one_shot_) {
        stop();
    } else {
        // Keep the phase; a frame longer than several periods still fires once.
        left_ns_ += wait_ns_ * ((-left_ns_) / wait_ns_ + 1);
    }
    // Last: a listener may free this timer.
    timeout.emit();
}

}  // namespace engine
