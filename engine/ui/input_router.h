#pragma once
// Sends each input event where a player expects it to go. Every node's input hook
// sees it first; then a mouse event goes to the controls under the pointer, topmost
// first (a Stop control takes it, Pass controls see it and let it through), and if
// no control took it, to every pickable area under the pointer. Keys go to the
// focused control. The router also keeps hover (controls and areas), focus and the
// mouse capture that keeps a drag on the control that took the press.
//
// Everything it remembers is a weak handle: freed nodes simply drop out; hidden ones
// and ones that left the tree lose hover, focus and capture at the next event or tick.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/scene2d/draw_order.h"
#include "engine/ui/control.h"

namespace engine {

class SceneTree;

class InputRouter {
public:
    explicit InputRouter(SceneTree& tree);

    // The tree's router, attached on first use.
    static InputRouter& of(SceneTree& tree);

    // --- routing
    // Routes one event; returns whether something handled or took it.
    bool push(InputEvent& event);
    bool push(InputEvent&& event) { return push(event); }
    // Canvas position of the pointer, from the last mouse event.
    Vec2 pointer() const { return pointer_; }
    bool has_pointer() const { return has_pointer_; }
    // Whether the button is down, as of the last mouse event.
    bool is_mouse_button_held(MouseButton button) const { return (button_mask_ & InputEvent::button_bit(button)) != 0; }

    // --- picking, topmost first
    // Non-ignoring controls whose visible, unclipped shape holds the point.
    std::vector<Control*> controls_at(Vec2 point);

    // --- hover
    Control* get_hovered_control() const { return hovered_control_.get(); }
    std::vector<Area2D*> get_hovered_areas() const;
    // Recomputes hover at the pointer on every mouse event and physics tick, unless
    // neither the pointer nor the canvas changed since it last did.
    void update_hover();
    // Times hover was really recomputed (not skipped as unchanged).
    uint64_t hover_updates() const { return hover_updates_; }

    // --- focus: explicit grabs are honoured whatever the control's focus mode
    Control* get_focus_owner() const { return focus_.get(); }
    void grab_focus(Control* control);
    void release_focus();

    // --- capture: the control that took a press keeps the mouse until that button is released
    Control* get_mouse_capture() const { return capture_.get(); }

    // --- cursor: a named shape requested by the game, drawn by the renderer
    void set_cursor(const std::string& name);
    const std::string& get_cursor() const { return cursor_; }
    Signal<std::string> cursor_changed;

private:
    void route_mouse(InputEvent& event);
    void route_key(InputEvent& event);
    bool deliver_to_capture(InputEvent& event);
    void drop_lost_nodes();
    // The draw order, kept while the canvas version holds.
    const std::vector<DrawEntry>& picking_order();

    SceneTree& tree_;
    Vec2 pointer_;
    bool has_pointer_ = false;
    uint8_t button_mask_ = 0;
    bool updating_hover_ = false;
    NodeRef<Control> hovered_control_;
    std::vector<NodeRef<Area2D>> hovered_areas_;
    NodeRef<Control> focus_;
    NodeRef<Control> capture_;
    MouseButton capture_button_ = MouseButton::None;
    std::string cursor_;
    ScopedConnection physics_connection_;
    std::vector<DrawEntry> order_;
    uint64_t order_version_ = 0;
    // What the last hover was computed for.
    Vec2 hover_pointer_;
    bool hover_had_pointer_ = false;
    uint64_t hover_version_ = 0;
    uint64_t hover_updates_ = 0;
};

}  // namespace engine
