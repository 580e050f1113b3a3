#pragma once
// A particle emitter that fires at random moments, 3 to 5 s apart, for sparks and
// dust that should not pulse like a clock. Laid out as a one-shot burst, it fires
// one burst each time.

#include <string>

#include "engine/scene2d/particles2d.h"

namespace engine {
class Timer;
}

namespace xenopsy {

class RandomEmitter : public engine::Particles2D {
public:
    static constexpr double MIN_WAIT_SECONDS = 3;
    static constexpr double MAX_WAIT_SECONDS = 5;

    explicit RandomEmitter(std::string name = "RandomEmitter") : engine::Particles2D(std::move(name)) {}

    // Left to its own laid-out behaviour: nothing is scheduled.
    bool once = false;

    // The timer between bursts; null when `once`.
    engine::Timer* get_timer() const { return timer_; }

    void ready() override;

private:
    void start_wait();

    engine::Timer* timer_ = nullptr;
};

}  // namespace xenopsy
