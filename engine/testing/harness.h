#pragma once
// Plays a scene tree without a window: fixed 60 Hz frames and input as a player
// would give it (the pointer moves to a point before it presses there). Tests and
// the app's headless mode drive the game through it. Pictures come from whatever
// screenshot function the renderer installs.

#include <functional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"

namespace engine {

class InputRouter;

class Harness {
public:
    // Writes a picture of the tree's current frame to a PNG path; returns success.
    using ScreenshotFn = std::function<bool(SceneTree&, const std::string& path)>;

    Harness();

    SceneTree& tree() { return tree_; }
    Node* root() const { return tree_.root(); }
    InputRouter& router() { return *router_; }

    // --- time
    void frame() { tree_.step_fixed_frame(); }
    void advance(double seconds) { tree_.advance(seconds); }

    // --- mouse; positions are canvas points. Each returns whether the event was handled.
    bool mouse_move(Vec2 to);
    bool mouse_press(Vec2 at, MouseButton button = MouseButton::Left);
    bool mouse_release(Vec2 at, MouseButton button = MouseButton::Left);
    // Press and release at one point, within one frame.
    bool click(Vec2 at, MouseButton button = MouseButton::Left);
    bool right_click(Vec2 at) { return click(at, MouseButton::Right); }
    // Clicks the centre of a control's rectangle or of an area's first shape (or a 2D node's origin).
    bool click_node(const Node* node, MouseButton button = MouseButton::Left);
    Vec2 pointer() const { return pointer_; }

    // --- keys
    bool key_press(Key key, bool echo = false);
    bool key_release(Key key);

    // --- pictures
    void set_screenshot(ScreenshotFn fn) { screenshot_ = std::move(fn); }
    bool can_screenshot() const { return bool(screenshot_); }
    bool screenshot(const std::string& path);

private:
    SceneTree tree_;
    InputRouter* router_;
    Vec2 pointer_;
    uint8_t buttons_ = 0;
    ScreenshotFn screenshot_;
};

}  // namespace engine
