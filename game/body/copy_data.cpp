/*
 * Runs a single drag, from entering the tree to freeing its own node. enter_tree loads the icon
 * and hooks the end signal before it starts the drag. The end is noticed by that signal, by the
 * check straight after the start or by the one in process; the first to come sets ended_, so the
 * later ones do nothing.
 */
#include "game/body/copy_data.h"

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/scene2d/canvas_item.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/input_router.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/computer_link.h"

namespace xenopsy {

CopyData::CopyData(std::any data) : engine::CanvasLayer(NODE_NAME, LAYER), data(std::move(data)) {}

// The drag takes one icon and the flight back needs another, so each call builds a new one from
// the shared texture.
std::unique_ptr<engine::TextureRect> CopyData::make_icon() const {
    auto icon = std::make_unique<engine::TextureRect>("Icon");
    icon->set_texture(icon_);
    icon->set_expand(true);
    icon->set_mouse_filter(engine::MouseFilter::Ignore);
    const float half = PREVIEW_SIZE / 2;
    icon->set_rect({-half, -half, PREVIEW_SIZE, PREVIEW_SIZE});
    icon->set_z_index(PREVIEW_ORDER);
    return icon;
}

void CopyData::enter_tree() {
    // Entering the tree a second time must not start a second drag.
    if (started_) return;
    started_ = true;
    engine::SceneTree& tree = *get_tree();
    if (auto* resources = tree.find_service<engine::Resources>()) icon_ = resources->load_texture(ICON);
    engine::DragDrop& drag = engine::DragDrop::of(tree);
    drag.refuse_cursor = NO_DROP_CURSOR;
    drag.drag_ended.connect(
        this, [this](bool dropped) { _on_drag_ended(dropped); }, engine::ConnectFlags::OneShot);
    if (ComputerLink* computer = ComputerLink::of(this)) {
        computer->start_drag(data, make_icon());
    } else {
        make_child<engine::Control>("Source")->force_drag(data, make_icon());
    }
    // If no drag is running after the start, there may be no end signal to wait for, so the node
    // is wound up here.
    if (!drag.is_dragging()) _on_drag_ended(false);
}

void CopyData::process(double) {
    // Another drag took over without ending this one.
    if (started_ && !ended_ && get_tree() && !engine::DragDrop::of(*get_tree()).is_dragging()) _on_drag_ended(false);
}

void CopyData::_on_drag_ended(bool dropped) {
    if (ended_) return;
    ended_ = true;
    auto* item = dynamic_cast<engine::CanvasItem*>(get_parent());
    // Without a canvas item as parent there is no place to fly back to, so the node goes at once.
    if (dropped || !item) {
        queue_free();
        return;
    }
    // The icon goes back from the pointer to the item and fades on the way.
    auto* icon = add_child(make_icon());
    // set_position replaces the -25 offset from make_icon, so 25 is taken off both ends of the
    // flight to keep the icon centred.
    const engine::Vec2 half{PREVIEW_SIZE / 2, PREVIEW_SIZE / 2};
    icon->set_position(engine::InputRouter::of(*get_tree()).pointer() - half);
    auto tween = engine::create_tween(this);
    tween->set_parallel(true).set_trans(engine::Trans::Cubic).set_ease(engine::Ease::Out);
    tween->tween_property(icon, "position", item->get_global_transform().origin - half, RETURN_SECONDS);
    tween->tween_property(icon, "modulate", engine::Color{1, 1, 1, 0}, RETURN_SECONDS);
    // chain() makes the callback wait for both parallel tweens; without it the node could be freed
    // while the icon is still flying.
    tween->chain().tween_callback([this] { queue_free(); });
}

}  // namespace xenopsy
