/*
 * Turns gestures into a queue of small acts and plays them to the harness. The gesture calls only
 * append; apply() runs acts from the front until a pause ends the frame. Each gesture closes with
 * a pause, so two queued together play in order and in separate frames.
 */
#include "game/autoplay/pointer_driver.h"

#include "engine/testing/harness.h"

namespace xenopsy {

void PointerDriver::pause(int frames) {
    // Zero or fewer frames queue nothing, so a hold of 0 presses and releases in one frame.
    if (frames > 0) acts_.push_back({Act::Kind::Pause, {}, engine::MouseButton::None, engine::Key::None, frames});
}

engine::Vec2 PointerDriver::pointer() const { return harness_.pointer(); }

void PointerDriver::move(engine::Vec2 to) {
    acts_.push_back({Act::Kind::Move, to});
    pause(SETTLE_FRAMES);
}

// Takes three frames: the first moves, the second presses, the third releases.
void PointerDriver::click(engine::Vec2 at, engine::MouseButton button) {
    move(at);
    acts_.push_back({Act::Kind::Press, at, button});
    pause(1);
    acts_.push_back({Act::Kind::Release, at, button});
    pause(SETTLE_FRAMES);
}

void PointerDriver::hold(engine::Vec2 at, int frames) {
    move(at);
    acts_.push_back({Act::Kind::Press, at});
    pause(frames);
    acts_.push_back({Act::Kind::Release, at});
    pause(SETTLE_FRAMES);
}

void PointerDriver::key(engine::Key key) { hold_key(key, 1); }

void PointerDriver::hold_key(engine::Key key, int frames) {
    acts_.push_back({Act::Kind::KeyPress, {}, engine::MouseButton::None, key});
    pause(frames);
    acts_.push_back({Act::Kind::KeyRelease, {}, engine::MouseButton::None, key});
    pause(SETTLE_FRAMES);
}

void PointerDriver::apply() {
    while (!acts_.empty()) {
        Act& act = acts_.front();
        switch (act.kind) {
            case Act::Kind::Pause:
                // The current frame counts, so a pause of 3 ends three frames; the act behind it
                // waits for the next call.
                if (--act.frames <= 0) acts_.pop_front();
                return;
            case Act::Kind::Move:
                harness_.mouse_move(act.at);
                break;
            case Act::Kind::Press:
                harness_.mouse_press(act.at, act.button);
                break;
            case Act::Kind::Release:
                harness_.mouse_release(act.at, act.button);
                break;
            case Act::Kind::KeyPress:
                harness_.key_press(act.key);
                break;
            case Act::Kind::KeyRelease:
                harness_.key_release(act.key);
                break;
        }
        acts_.pop_front();
    }
}

}  // namespace xenopsy
