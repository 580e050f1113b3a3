/*
 * Routes input events and tracks what lies under the pointer. push drops lost nodes, records the
 * pointer and refreshes hover before the tree's input hooks run, and only an event they leave
 * unhandled is routed on: to the capturing control, else to the controls and then the areas under
 * the pointer, or to the focused control if it is not a mouse event. Hover is also refreshed on
 * each physics tick, so it follows nodes that move under a still pointer. Handlers may free or
 * move nodes at any point, so loops that call them hold weak handles and look each one up again.
 */
#include "engine/ui/input_router.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/physics/area_space.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/draw_order.h"
#include "engine/ui/control.h"

namespace engine {

namespace {
// Queued for deletion itself or below something that is.
bool is_leaving(const Node* node) {
    for (; node; node = node->get_parent())
        if (node->is_queued_for_deletion()) return true;
    return false;
}

// Cut away by a clipping ancestor (up to the item's layer).
bool is_clipped_out(const Control* control, Vec2 point) {
    // Each ancestor is tested in its own local space, so its clip rectangle holds under rotation
    // and scale too.
    for (Node* p = control->get_parent(); p && !node_cast<CanvasLayer>(p); p = p->get_parent()) {
        auto* item = node_cast<CanvasItem>(p);
        if (item && item->clips_children() && !item->get_clip_rect().has_point(item->to_local(point))) return true;
    }
    return false;
}

// Gone from play: out of the tree, hidden, or about to be freed.
bool is_lost(const Control* c) { return !c->is_inside_tree() || !c->is_visible_in_tree() || is_leaving(c); }

void deliver(Control* control, InputEvent& event) {
    // gui_input may free the control; the signal is then skipped.
    NodeRef<Control> ref(control);
    if (event.is_mouse()) event.local_position = control->to_local(event.position);
    control->gui_input(event);
    if (Control* c = ref.get()) c->gui_input_event.emit(event);
}

void deliver(Area2D* area, InputEvent& event) {
    event.local_position = area->to_local(event.position);
    area->input_event.emit(event);
}

template <typename T>
bool listed(const std::vector<NodeRef<T>>& list, const T* node) {
    return std::any_of(list.begin(), list.end(), [&](auto& r) { return r == node; });
}

// Turns raw pointers into weak handles before handlers run, since one handler may free a node
// further down the list.
template <typename T>
std::vector<NodeRef<T>> refs(const std::vector<T*>& nodes) {
    return {nodes.begin(), nodes.end()};
}
}  // namespace

InputRouter::InputRouter(SceneTree& tree) : tree_(tree) {
    // Areas settle their overlaps before hover is looked at in each tick.
    AreaSpace::of(tree);
    physics_connection_ = tree.physics_frame.connect([this](double) {
        drop_lost_nodes();
        update_hover();
    });
}

InputRouter& InputRouter::of(SceneTree& tree) {
    if (InputRouter* router = tree.find_service<InputRouter>()) return *router;
    return *tree.add_service(std::make_unique<InputRouter>(tree));
}

bool InputRouter::push(InputEvent& event) {
    drop_lost_nodes();
    if (event.is_mouse()) {
        pointer_ = event.position;
        has_pointer_ = true;
        button_mask_ = event.button_mask;
        // Hover comes before the hooks, so they already see what is under the new pointer
        // position.
        update_hover();
    }
    tree_.dispatch_input(event, event.handled);
    if (!event.handled) {
        if (event.is_mouse())
            route_mouse(event);
        else
            route_key(event);
    } else if (event.type == InputEvent::Type::MouseButton && !event.pressed && event.button == capture_button_) {
        capture_.reset();  // a hook took the release: the drag is over all the same
    }
    return event.handled;
}

std::vector<Control*> InputRouter::controls_at(Vec2 point) {
    std::vector<Control*> out;
    const std::vector<DrawEntry>& order = picking_order();
    // Entries drawn later lie on top, so walking backwards gives the topmost first.
    for (size_t i = order.size(); i-- > 0;) {
        auto* control = node_cast<Control>(order[i].item);
        if (!control || control->get_mouse_filter() == MouseFilter::Ignore) continue;
        const Transform2D& t = order[i].transform;
        // A transform with determinant 0, such as a scale of 0, has no inverse and covers no area
        // to hit.
        if (t.determinant() == 0 || !control->has_point(t.affine_inverse().xform(point))) continue;
        if (is_clipped_out(control, point) || is_leaving(control)) continue;
        out.push_back(control);
    }
    return out;
}

void InputRouter::route_mouse(InputEvent& event) {
    if (deliver_to_capture(event)) return;

    // Wheel events arrive as pressed buttons too, but must neither move focus nor capture the
    // mouse.
    bool press = event.type == InputEvent::Type::MouseButton && event.pressed && !event.is_wheel();
    bool focus_given = false;
    for (auto& ref : refs(controls_at(pointer_))) {
        Control* c = ref.get();
        if (!c || !c->is_inside_tree()) continue;
        // Only the topmost focusable control gets focus, before it sees the press. Where none is
        // hit, focus stays where it was.
        if (press && !focus_given && c->get_focus_mode() != FocusMode::None) {
            grab_focus(c);
            focus_given = true;
        }
        // Read before delivery, as the handler may free the control.
        bool stops = c->get_mouse_filter() == MouseFilter::Stop;
        deliver(c, event);
        if (stops) {
            // A control freed by its own handler is not captured, though the press still counts as
            // handled.
            if (press && ref) {
                capture_ = ref;
                capture_button_ = event.button;
            }
            event.handled = true;
            return;
        }
        if (event.handled) return;
    }

    // No control took it: every area under the pointer, until one handles it.
    for (auto& ref : refs(AreaSpace::of(tree_).areas_at_point(pointer_))) {
        Area2D* area = ref.get();
        if (!area || !area->is_inside_tree()) continue;
        deliver(area, event);
        if (event.handled) return;
    }
}

bool InputRouter::deliver_to_capture(InputEvent& event) {
    Control* c = capture_.get();
    if (!c) return false;
    bool ends = event.type == InputEvent::Type::MouseButton && !event.pressed && event.button == capture_button_;
    // Released before delivery, so the handler finds the capture already gone. Presses and
    // releases of other buttons leave it in place and go to the same control.
    if (ends) capture_.reset();
    deliver(c, event);
    event.handled = true;
    return true;
}

void InputRouter::route_key(InputEvent& event) {
    // Nothing is marked as handled here: that is up to the control, and with no focus the event
    // goes nowhere.
    if (Control* c = focus_.get()) deliver(c, event);
}

std::vector<Area2D*> InputRouter::get_hovered_areas() const {
    std::vector<Area2D*> out;
    for (auto& ref : hovered_areas_)
        if (Area2D* a = ref.get()) out.push_back(a);
    return out;
}

void InputRouter::update_hover() {
    // A hover handler that moves things is seen at the next event or tick, not recursively.
    if (updating_hover_) return;
    const uint64_t version = tree_.get_canvas_version();
    if (hover_version_ == version && hover_had_pointer_ == has_pointer_ && hover_pointer_ == pointer_) return;
    // Noted before the handlers run, so a canvas change made by one of them gives a new version
    // and the next call computes hover again.
    hover_version_ = version;
    hover_had_pointer_ = has_pointer_;
    hover_pointer_ = pointer_;
    ++hover_updates_;
    updating_hover_ = true;

    std::vector<Control*> hits;
    if (has_pointer_) hits = controls_at(pointer_);
    NodeRef<Control> top(hits.empty() ? nullptr : hits.front());
    // One Stop control anywhere under the pointer hides the areas, even when a Pass control lies
    // above it; Pass controls alone do not.
    bool stop_covers =
        std::any_of(hits.begin(), hits.end(), [](Control* c) { return c->get_mouse_filter() == MouseFilter::Stop; });
    if (hovered_control_.get() != top.get()) {
        NodeRef<Control> old = hovered_control_;
        // Stored before the notifications, so handlers asking for the hovered control get the new
        // one. The new control is looked up again afterwards because the exit handler may have
        // freed it.
        hovered_control_ = top;
        if (Control* c = old.get()) c->notify_mouse_exited();
        if (Control* c = top.get()) c->notify_mouse_entered();
    }

    std::vector<NodeRef<Area2D>> now;
    if (has_pointer_ && !stop_covers) now = refs(AreaSpace::of(tree_).areas_at_point(pointer_));
    std::vector<NodeRef<Area2D>> before = std::move(hovered_areas_);
    // The loops below run over local lists, so handlers cannot disturb them. Exits are all sent
    // before the first enter.
    hovered_areas_ = now;
    for (auto& ref : before)
        if (Area2D* a = ref.get(); a && !listed(now, a)) a->notify_mouse_exited();
    for (auto& ref : now)
        if (Area2D* a = ref.get(); a && !listed(before, a)) a->notify_mouse_entered();

    updating_hover_ = false;
}

// The reference points into the cached list and its contents change with the next rebuild.
const std::vector<DrawEntry>& InputRouter::picking_order() {
    const uint64_t version = tree_.get_canvas_version();
    if (order_version_ != version) {
        order_ = collect_draw_order(tree_);
        order_version_ = version;
    }
    return order_;
}

void InputRouter::grab_focus(Control* control) {
    // Null is ignored and does not clear the focus; release_focus does that.
    if (!control || focus_ == control) return;
    NodeRef<Control> old = focus_;
    focus_ = NodeRef<Control>(control);
    if (Control* c = old.get()) c->notify_focus(false);
    // The old owner's handler may have moved the focus elsewhere or freed the control, and then it
    // must not be told that it has focus.
    if (Control* c = focus_.get(); c == control) c->notify_focus(true);
}

void InputRouter::release_focus() {
    NodeRef<Control> old = focus_;
    // Cleared first, so that a handler grabbing focus in response keeps it.
    focus_.reset();
    if (Control* c = old.get()) c->notify_focus(false);
}

void InputRouter::set_cursor(const std::string& name) {
    if (name == cursor_) return;
    cursor_ = name;
    cursor_changed.emit(cursor_);
}

void InputRouter::drop_lost_nodes() {
    if (Control* c = capture_.get(); c && is_lost(c)) capture_.reset();
    // Goes through release_focus so that the control hears of its loss.
    if (Control* c = focus_.get(); c && is_lost(c)) release_focus();
}

}  // namespace engine
