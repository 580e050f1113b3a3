#pragma once
// The bot's hand: pointer moves, clicks, holds and key presses, given to the game
// through its input router one frame at a time, as a player's would arrive. The
// pointer jumps to its target and rests there a frame before it presses, so hover
// effects and cursors happen as they do for a person.

#include <deque>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {
class Harness;
}

namespace xenopsy {

class PointerDriver {
public:
    // Frames the pointer rests on a target before pressing, and after releasing.
    static constexpr int SETTLE_FRAMES = 1;

    explicit PointerDriver(engine::Harness& harness) : harness_(harness) {}

    // --- queued gestures, played in order over the next frames
    void move(engine::Vec2 to);
    void click(engine::Vec2 at, engine::MouseButton button = engine::MouseButton::Left);
    // The left button held `frames` frames at one point.
    void hold(engine::Vec2 at, int frames);
    void key(engine::Key key);
    void hold_key(engine::Key key, int frames);

    // Where the pointer is now.
    engine::Vec2 pointer() const;
    // Nothing left to play.
    bool is_idle() const { return acts_.empty(); }
    // Gives this frame's input to the game; called once before each frame.
    void apply();

private:
    struct Act {
        enum class Kind { Move, Press, Release, KeyPress, KeyRelease, Pause };
        Kind kind = Kind::Pause;
        engine::Vec2 at;
        engine::MouseButton button = engine::MouseButton::Left;
        engine::Key key = engine::Key::None;
        int frames = 0;
    };
    void pause(int frames);

    engine::Harness& harness_;
    std::deque<Act> acts_;
};

}  // namespace xenopsy
