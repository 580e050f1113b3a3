#pragma once
// A lamp picture that flickers now and then while it is lit: a quick stutter of its
// opacity each time its timer fires, then a long quiet wait drawn anew each time.
// Lit, it rests at about half opacity.

#include "engine/core/node_ref.h"
#include "engine/scene2d/sprite2d.h"

namespace engine {
class Timer;
}

namespace xenopsy {

class FlickeringLight : public engine::Sprite2D {
public:
    // The stutter: opacities reached one after another, each in STEP_SECONDS, linearly.
    static constexpr float STEPS[] = {200 / 255.0f, 128 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    static constexpr double STEP_SECONDS = 0.1;
    // The wait before the next stutter, drawn uniformly.
    static constexpr double MIN_WAIT_SECONDS = 60;
    static constexpr double MAX_WAIT_SECONDS = 180;

    explicit FlickeringLight(std::string name = "FlickeringLight") : engine::Sprite2D(std::move(name)) {}

    // Whether the light is lit; the workday switches it.
    bool is_on = false;

    // The repeating timer laid out with the picture; each timeout flickers.
    void set_timer(engine::Timer* timer);
    engine::Timer* get_timer() const { return timer_.get(); }

    // One stutter, when lit; then the timer waits anew.
    void flicker();

private:
    engine::NodeRef<engine::Timer> timer_;
};

}  // namespace xenopsy
