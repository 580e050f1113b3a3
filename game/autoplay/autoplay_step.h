#pragma once
// One thing the bot does on the desk, as a player would put it ("scan TORSO_1"):
// the input that does it, and what the player would then see. The input waits until
// what it needs is there (a view done opening, a result faded in); the outcome is
// awaited after it. Each wait is bounded in game seconds.

#include <functional>
#include <string>

namespace xenopsy {

struct AutoplayStep {
    static constexpr double DEFAULT_TIMEOUT = 5;

    // What the step does, for the failure line.
    std::string name;
    // What the bot expected to see, for the failure line.
    std::string expected;
    // Queues the input on the pointer driver; false while its target is not there yet.
    std::function<bool()> act;
    // True once the input had its effect; a step without one is done when its input is played.
    std::function<bool()> done;
    double timeout = DEFAULT_TIMEOUT;
    // What the bot saw instead, for the failure line; none when the step has nothing to add.
    std::function<std::string()> seen = nullptr;
};

}  // namespace xenopsy
