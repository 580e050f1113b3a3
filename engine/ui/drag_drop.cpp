/*
 * Runs one drag at a time, from press to drop. A left press records the controls under it, enough
 * motion asks them in turn for data, and start takes over with the first that gives some. From
 * then on follow moves the preview and picks the target, until finish delivers the data or cancel
 * discards it. Nodes are held by NodeRef and checked before use, since they may be freed while the
 * drag lasts.
 */
#include "engine/ui/drag_drop.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"
#include "engine/ui/ui_overlay.h"

namespace engine {

namespace {
// The preview must never be what the pointer finds.
void ignore_mouse(Node* node) {
    if (auto* c = node_cast<Control>(node)) c->set_mouse_filter(MouseFilter::Ignore);
    for (auto& child : node->get_children()) ignore_mouse(child.get());
}

// Controls under the point that an event would reach, topmost first, up to the first that stops it.
std::vector<Control*> reached_at(SceneTree& tree, Vec2 point) {
    std::vector<Control*> out;
    for (Control* c : InputRouter::of(tree).controls_at(point)) {
        // Added before the check, so the control that stops the event is itself included.
        out.push_back(c);
        if (c->get_mouse_filter() == MouseFilter::Stop) break;
    }
    return out;
}
}  // namespace

DragDrop& DragDrop::of(SceneTree& tree) { return UiOverlay::of(tree).get_drag_drop(); }

void DragDrop::start(std::any data, std::unique_ptr<Control> preview) {
    if (!get_tree() || !data.has_value()) return;
    // Also puts the old cursor back, so cursor_before_ below does not save the cursor of the drag
    // being replaced. No drag_ended is emitted for that one.
    if (dragging_) cancel();
    candidates_.clear();
    dragging_ = true;
    InputRouter& router = InputRouter::of(*get_tree());
    // A drag begun on the press that made this node has not been seen here yet.
    left_held_ = left_held_ || router.is_mouse_button_held(MouseButton::Left);
    // With the button held, its release drops the data; a drag started with it up drops on the
    // next press.
    drops_on_press_ = !left_held_;
    // Stored before set_preview, which calls follow and so shows data_ to possible targets.
    data_ = std::move(data);
    cursor_before_ = router.get_cursor();
    if (preview) set_preview(std::move(preview));
    follow(router.pointer());
}

void DragDrop::set_preview(std::unique_ptr<Control> preview) {
    if (Control* old = preview_.get()) old->queue_free();
    preview_.reset();
    if (!preview || !get_parent()) return;
    ignore_mouse(preview.get());
    // The preview's own position becomes its offset from the pointer: a 32x32 picture placed at
    // (-16, -16) is centred on it.
    preview_offset_ = preview->get_position();
    preview_ = NodeRef<Control>(get_parent()->add_child(std::move(preview)));
    if (dragging_ && get_tree()) follow(InputRouter::of(*get_tree()).pointer());
}

void DragDrop::follow(Vec2 pointer) {
    if (Control* p = preview_.get()) p->set_position(pointer + preview_offset_);
    // The target is chosen afresh on each move: the topmost reached control that accepts the data.
    // A refusing control lets the search go on beneath it unless its filter is Stop.
    target_.reset();
    for (Control* c : reached_at(*get_tree(), pointer))
        if (c->can_drop_data(c->to_local(pointer), data_)) {
            target_ = NodeRef<Control>(c);
            break;
        }
    InputRouter::of(*get_tree()).set_cursor(target_ ? accept_cursor : refuse_cursor);
}

void DragDrop::finish(Vec2 pointer) {
    // Picks the target at the point of the drop, which may differ from that of the last motion.
    follow(pointer);
    // Target and data are taken out first because cancel clears both. Cancelling before drop_data
    // means the receiver runs with no drag in progress.
    NodeRef<Control> target = target_;
    std::any data = std::move(data_);
    cancel();
    bool dropped = false;
    if (Control* c = target.get()) {
        c->drop_data(c->to_local(pointer), data);
        dropped = true;
    }
    drag_ended.emit(dropped);
}

void DragDrop::cancel() {
    if (!dragging_) return;
    dragging_ = false;
    data_.reset();
    target_.reset();
    if (Control* p = preview_.get()) p->queue_free();
    preview_.reset();
    if (get_tree()) InputRouter::of(*get_tree()).set_cursor(cursor_before_);
}

void DragDrop::input(InputEvent& event) {
    bool left = event.type == InputEvent::Type::MouseButton && event.button == MouseButton::Left;
    // Tracked even when nothing is dragged, since start needs it to choose between dropping on
    // release and on press.
    if (left) left_held_ = event.pressed;
    if (dragging_) {
        if (event.type == InputEvent::Type::MouseMotion) {
            follow(event.position);
            event.handled = true;
        } else if (left && event.pressed == drops_on_press_) {
            finish(event.position);
            event.handled = true;
        } else if (left) {
            event.handled = true;  // the press that began a held drag, or the release after a dropping press
        } else if (event.is_key_pressed(Key::Escape)) {
            cancel();
            drag_ended.emit(false);
            event.handled = true;
        }
        return;
    }
    if (left && event.pressed) {
        candidates_.clear();
        press_at_ = event.position;
        for (Control* c : reached_at(*get_tree(), event.position)) candidates_.emplace_back(c);
        // The press is left unhandled, so it can still act as an ordinary click if no drag
        // follows.
        return;
    }
    if (left && !event.pressed) candidates_.clear();
    if (event.type != InputEvent::Type::MouseMotion || candidates_.empty() || !event.is_button_held(MouseButton::Left))
        return;
    if ((event.position - press_at_).length() < START_DISTANCE) return;
    // Moved to a local because get_drag_data may call force_drag, and start clears candidates_
    // while this loop is still running.
    auto candidates = std::move(candidates_);
    candidates_.clear();
    for (auto& ref : candidates) {
        Control* c = ref.get();
        if (!c) continue;
        // Asks about the point of the press, not the present one, as the pointer may have left the
        // item by now.
        std::any data = c->get_drag_data(c->to_local(press_at_));
        if (!data.has_value()) {
            set_preview(nullptr);  // a preview made for nothing
            continue;
        }
        // If get_drag_data already forced a drag, that one goes on and the data returned here is
        // dropped.
        if (!dragging_) start(std::move(data));
        follow(event.position);
        event.handled = true;
        return;
    }
}

}  // namespace engine
