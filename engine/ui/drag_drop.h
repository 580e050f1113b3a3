#pragma once
// Drag and drop of a value between controls. A left press on a control that offers
// data (Control::get_drag_data) becomes a drag once the pointer has moved a few
// pixels, or at once with force_drag. Its preview follows the pointer; on release
// the topmost control under it that accepts the data (can_drop_data) gets it
// (drop_data). While over a refusing place the pointer shows the refusal cursor.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_ref.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class SceneTree;

class DragDrop : public Node {
public:
    static constexpr float START_DISTANCE = 8;

    DragDrop() : Node("DragDrop") {}
    static DragDrop& of(SceneTree& tree);

    // --- cursors shown during a drag, by the router's names
    std::string accept_cursor = "grab.png";
    std::string refuse_cursor = "cursor.png";  // the arrow with the no-entry sign

    // --- the drag: one started with the button held drops on its release, one started
    // without (a forced drag after a click) on the next press
    void start(std::any data, std::unique_ptr<Control> preview = nullptr);
    // Replaces the picture that follows the pointer; its position is its offset from the pointer.
    void set_preview(std::unique_ptr<Control> preview);
    void cancel();
    bool is_dragging() const { return dragging_; }
    const std::any& get_data() const { return data_; }
    // The control that would take the drop at the pointer now (null: refused).
    Control* get_target() const { return target_.get(); }

    // A drag ended; true when something took the data.
    Signal<bool> drag_ended;

    void input(InputEvent& event) override;

private:
    void follow(Vec2 pointer);
    void finish(Vec2 pointer);

    // Pressed controls that may start a drag, topmost first.
    std::vector<NodeRef<Control>> candidates_;
    Vec2 press_at_;
    bool dragging_ = false;
    bool left_held_ = false;
    bool drops_on_press_ = false;
    std::any data_;
    NodeRef<Control> preview_;
    Vec2 preview_offset_;
    NodeRef<Control> target_;
    std::string cursor_before_;
};

}  // namespace engine
