/*
 * Turns simulated pointer and key input into events, pushes them into the InputRouter of the
 * harness's own tree and hands back the router's answer. Pointer position and held buttons persist
 * between calls, so each mouse event builds on the ones before it. click_node reduces a node to
 * one canvas point and then takes the same path as any click.
 */
#include "engine/testing/harness.h"

#include <cstdio>

#include "engine/physics/area2d.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"

namespace engine {

Harness::Harness() : router_(&InputRouter::of(tree_)) {}

bool Harness::mouse_move(Vec2 to) {
    Vec2 relative = to - pointer_;
    pointer_ = to;
    return router_->push(InputEvent::mouse_motion(to, relative, buttons_));
}

bool Harness::mouse_press(Vec2 at, MouseButton button) {
    if (at != pointer_ || !router_->has_pointer()) mouse_move(at);
    // The mask changes before the push, so a press event already counts its own button as down.
    buttons_ |= InputEvent::button_bit(button);
    return router_->push(InputEvent::mouse_button(at, button, true, buttons_));
}

bool Harness::mouse_release(Vec2 at, MouseButton button) {
    // This motion goes out before the bit is cleared, so a release elsewhere first moves with the
    // button still held.
    if (at != pointer_ || !router_->has_pointer()) mouse_move(at);
    buttons_ &= static_cast<uint8_t>(~InputEvent::button_bit(button));
    return router_->push(InputEvent::mouse_button(at, button, false, buttons_));
}

bool Harness::click(Vec2 at, MouseButton button) {
    bool pressed = mouse_press(at, button);
    bool released = mouse_release(at, button);
    return pressed || released;
}

bool Harness::click_node(const Node* node, MouseButton button) {
    if (const auto* control = dynamic_cast<const Control*>(node))
        return click(control->to_global(control->get_size() * 0.5f), button);
    // An area without a shape centre skips the Node2D branch and ends at the message below.
    if (const auto* area = dynamic_cast<const Area2D*>(node)) {
        if (auto center = area->get_shape_center()) return click(*center, button);
    } else if (const auto* node2d = dynamic_cast<const Node2D*>(node)) {
        return click(node2d->get_global_position(), button);
    }
    std::fprintf(stderr, "CANNOT CLICK NODE '%s': IT HAS NO PLACE ON THE CANVAS\n",
                 node ? node->get_name().c_str() : "");
    return false;
}

bool Harness::key_press(Key key, bool echo) { return router_->push(InputEvent::key_event(key, true, echo)); }

bool Harness::key_release(Key key) { return router_->push(InputEvent::key_event(key, false)); }

bool Harness::screenshot(const std::string& path) {
    if (!screenshot_) {
        std::fprintf(stderr, "NO RENDERER ATTACHED: CANNOT WRITE %s\n", path.c_str());
        return false;
    }
    return screenshot_(tree_, path);
}

}  // namespace engine
