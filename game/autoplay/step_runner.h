#pragma once
// Plays a list of steps in order, one frame at a time: each step's input once its
// target is there and the pointer driver is idle, then a wait for its outcome. A
// step whose input or outcome does not come within its timeout stops the list with
// the step's name and what was expected.

#include <deque>
#include <string>

#include "game/autoplay/autoplay_step.h"

namespace xenopsy {

class PointerDriver;

class StepRunner {
public:
    enum class State { Idle, Running, Failed };

    void add(AutoplayStep step) { steps_.push_back(std::move(step)); }
    // Every step played.
    bool is_idle() const { return steps_.empty() && state_ != State::Failed; }
    bool has_failed() const { return state_ == State::Failed; }
    // "step 'scan TORSO_1': expected the display to show its findings (nothing within 5 s)".
    const std::string& get_failure() const { return failure_; }

    // One frame's look at the game, `now` in game seconds; queues input on `driver`.
    void frame(double now, PointerDriver& driver);

private:
    void fail(const AutoplayStep& step, const char* what);

    std::deque<AutoplayStep> steps_;
    State state_ = State::Idle;
    bool acted_ = false;
    double started_ = 0;
    std::string failure_;
};

}  // namespace xenopsy
