#pragma once
// A countdown node on the game clock: it fires `timeout` when its wait time has
// passed, once or every period. It counts in whole nanoseconds of frame time, so a
// timer of 0.5 s fires on exactly the 30th fixed frame after it started; a timer
// started during a frame starts counting with the next one.

#include <cstdint>
#include <string>

#include "engine/core/node.h"

namespace engine {

class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer") : Node(std::move(name)) {}

    // --- settings
    double get_wait_time() const;
    // Takes effect at the next start (seconds above zero).
    void set_wait_time(double seconds);
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool on) { one_shot_ = on; }
    bool has_autostart() const { return autostart_; }
    // Starts the timer when it becomes ready.
    void set_autostart(bool on) { autostart_ = on; }

    // --- running
    // Starts (or restarts) the countdown; a positive `seconds` sets the wait time first.
    void start(double seconds = -1);
    void stop();
    bool is_stopped() const { return stopped_; }
    // Seconds until the next timeout; 0 when stopped.
    double time_left() const;
    // A paused timer keeps its time left.
    bool is_paused() const { return paused_; }
    void set_paused(bool on) { paused_ = on; }

    Signal<> timeout;

    void ready() override;
    void process(double delta) override;

private:
    int64_t wait_ns_ = 1'000'000'000;
    int64_t left_ns_ = 0;
    uint64_t started_frame_ = 0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool stopped_ = true;
    bool paused_ = false;
};

}  // namespace engine
