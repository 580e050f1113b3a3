#pragma once
// Random electronic beeps on a screen: a player that, once in the tree, picks a
// period between 3 and 5 s and beeps one of its two sounds at every tick.

#include <array>
#include <string>

#include "engine/audio/audio_stream_player.h"
#include "game/records/sound_paths.h"

namespace engine {
class Timer;
}

namespace xenopsy {

class Beeper : public engine::AudioStreamPlayer {
public:
    static inline const std::array<SoundPath, 2> SOUNDS{SoundPath{"audio/sounds/triple-beep.wav"},
                                                        SoundPath{"audio/sounds/boop.wav"}};
    static constexpr double MIN_PERIOD_SECONDS = 3;
    static constexpr double MAX_PERIOD_SECONDS = 5;

    explicit Beeper(std::string name = "Beeper");

    engine::Timer& get_timer() const { return *timer_; }

    // Draws the period, once, and starts beeping.
    void ready() override;

private:
    void _on_timer_timeout();

    engine::Timer* timer_;
};

}  // namespace xenopsy
