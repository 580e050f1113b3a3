#pragma once
// A particle emitter that fires at random moments, 3 to 5 s apart, for sparks and
// dust that should not pulse like a clock. Written over any emitter node that can be
// started with set_emitting(true), so it takes the engine's particle node as it is.

#include <concepts>
#include <string>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/time/timer.h"

namespace xenopsy {

template <typename T>
concept ParticleEmitter = std::derived_from<T, engine::Node> && requires(T emitter) { emitter.set_emitting(true); };

template <ParticleEmitter Emitter>
class RandomEmitter : public Emitter {
public:
    static constexpr double MIN_WAIT_SECONDS = 3;
    static constexpr double MAX_WAIT_SECONDS = 5;

    using Emitter::Emitter;

    // Left to its own laid-out behaviour: nothing is scheduled.
    bool once = false;

    // The timer between bursts; null when `once`.
    engine::Timer* timer() const { return timer_; }

    void ready() override {
        Emitter::ready();
        if (once) return;
        timer_ = this->template make_child<engine::Timer>("EmitTimer");
        timer_->set_one_shot(true);
        timer_->timeout.connect(this, [this] {
            this->set_emitting(true);
            start_wait();
        });
        start_wait();
    }

private:
    void start_wait() { timer_->start(this->tree()->random().range_float(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS)); }

    engine::Timer* timer_ = nullptr;
};

}  // namespace xenopsy
