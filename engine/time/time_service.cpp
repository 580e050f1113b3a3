/*
 * Runs one-shot timers and tweens from the tree's process_frame signal. Each new object is stamped
 * with the tree's frame count and kept by shared handle. Once per frame, process turns the delta
 * into nanoseconds, advances both lists, using the stamp to leave out the frame of creation, then
 * erases what has ended. The free functions below find or add the service through the tree.
 */
#include "engine/time/time_service.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/time/clock_ns.h"
#include "engine/time/tween.h"

namespace engine {

// The last frame can overshoot: 10 ms left minus a 16 ms frame stores -6 ms, which is reported as
// 0.
double SceneTreeTimer::time_left() const { return ns_to_seconds(std::max<int64_t>(0, left_ns_)); }

TimeService::TimeService(SceneTree& tree) : tree_(tree) {
    frame_connection_ = tree.process_frame.connect([this](double delta) { process(delta); });
}

TimeService::~TimeService() {
    // Steps may hold functions that hold tweens: break such rings.
    for (auto& tween : tweens_) tween->release();
}

TimeService& TimeService::of(SceneTree& tree) {
    if (auto* service = tree.find_service<TimeService>()) return *service;
    return *tree.add_service(std::make_unique<TimeService>(tree));
}

std::shared_ptr<SceneTreeTimer> TimeService::create_timer(double seconds) {
    std::shared_ptr<SceneTreeTimer> timer(
        new SceneTreeTimer(std::max<int64_t>(0, seconds_to_ns(seconds)), tree_.frame_count()));
    timers_.push_back(timer);
    return timer;
}

std::shared_ptr<Tween> TimeService::create_tween(Node* owner) {
    std::shared_ptr<Tween> tween(new Tween(owner));
    tween->created_frame_ = tree_.frame_count();
    tweens_.push_back(tween);
    return tween;
}

void TimeService::process(double delta) {
    const int64_t delta_ns = seconds_to_ns(delta);
    const uint64_t frame = tree_.frame_count();

    // Copies: listeners and steps may make new timers and tweens; those wait for the next frame.
    auto timers = timers_;
    for (auto& timer : timers) {
        if (timer->created_frame_ == frame || timer->fired_) continue;
        timer->left_ns_ -= delta_ns;
        if (timer->left_ns_ > 0) continue;
        // Marks the timer for the erase after the loop. The copied list keeps it alive while its
        // listeners run.
        timer->fired_ = true;
        timer->timeout.emit();
    }
    // Erases from the live list instead of storing the copy back, which would lose timers the
    // listeners have just added.
    std::erase_if(timers_, [](const auto& t) { return t->fired_; });

    auto tweens = tweens_;
    for (auto& tween : tweens) tween->advance(tween->created_frame_ == frame ? 0 : delta_ns);
    std::erase_if(tweens_, [](const auto& t) {
        if (t->is_valid()) return false;
        // Erasing drops only the service's handle. A callback that captures its own tween would
        // keep it alive, so the steps are cleared as well.
        t->release();
        return true;
    });
}

std::shared_ptr<SceneTreeTimer> create_timer(SceneTree& tree, double seconds) {
    return TimeService::of(tree).create_timer(seconds);
}

std::shared_ptr<Tween> create_tween(Node* owner) {
    if (!owner || !owner->get_tree()) {
        std::fprintf(stderr, "CANNOT CREATE A TWEEN: NODE '%s' IS NOT IN A TREE\n",
                     owner ? owner->get_name().c_str() : "(null)");
        // A killed tween instead of null lets callers go on chaining steps. No service lists it,
        // so those steps do not run.
        std::shared_ptr<Tween> dead(new Tween(owner));
        dead->kill();
        return dead;
    }
    return TimeService::of(*owner->get_tree()).create_tween(owner);
}

}  // namespace engine
