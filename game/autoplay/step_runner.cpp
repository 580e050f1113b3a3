/*
 * Drives the step at the front of the list: tries its act until that succeeds, then polls its
 * outcome and drops the step. Nothing is looked at while the driver has input left to play, and
 * after a failure every later call returns at once.
 */
#include "game/autoplay/step_runner.h"

#include <cstdio>

#include "game/autoplay/pointer_driver.h"

namespace xenopsy {

void StepRunner::fail(const AutoplayStep& step, const char* what) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", step.timeout);
    failure_ = "step '" + step.name + "': expected " + step.expected + " (" + what + " within " + seconds + " s";
    if (step.seen) failure_ += "; seen: " + step.seen();
    failure_ += ")";
    state_ = State::Failed;
}

void StepRunner::frame(double now, PointerDriver& driver) {
    if (state_ == State::Failed || steps_.empty() || !driver.is_idle()) return;
    AutoplayStep& step = steps_.front();
    if (state_ == State::Idle) {
        state_ = State::Running;
        acted_ = false;
        started_ = now;
    }
    if (!acted_) {
        acted_ = !step.act || step.act();
        if (!acted_) {
            if (now - started_ > step.timeout) fail(step, "it could not be started");
            return;
        }
        // The clock restarts, so with a timeout of 5 s the act and the outcome get 5 s each.
        started_ = now;
        // The outcome is looked at once the input has been played.
        return;
    }
    if (step.done && !step.done()) {
        if (now - started_ > step.timeout) fail(step, "it did not happen");
        return;
    }
    steps_.pop_front();
    state_ = State::Idle;
}

}  // namespace xenopsy
