/*
 * Keeps a control's rectangle, minimum size and preset consistent, and reports hover and focus
 * changes. News travels up through tell_parent, which calls the parent control's
 * child_layout_changed, and down through resized, which children with a preset listen to. Sizes
 * are written only in set_size, so the minimum is enforced in one place.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/theme.h"

namespace engine {

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    add_kind(kind());
    // Containers above lay out again when a child comes, goes, shows or hides.
    tree_entered.connect([this] {
        tell_parent();
        // Drops the link to a former parent before connecting to the present one, as the control
        // may have moved between trees or parents.
        parent_resized_ = {};
        if (preset_ == LayoutPreset::None) return;
        if (auto* p = node_cast<Control>(get_parent())) parent_resized_ = p->resized.connect([this] { fit_preset(); });
        fit_preset();
    });
    tree_exiting.connect([this] { tell_parent(); });
    visibility_changed.connect([this] { tell_parent(); });
}

// Reaches only the direct parent: a node between that is not a control stops the news.
void Control::tell_parent() const {
    if (auto* p = node_cast<Control>(get_parent())) p->child_layout_changed();
}

// Asking for 10x50 with a minimum of 40x20 gives 40x50. The early return on an unchanged size is
// what ends the loop when layouts and presets set sizes in response to each other.
void Control::set_size(Vec2 s) {
    Vec2 min = get_combined_minimum_size();
    s = {std::max(s.x, min.x), std::max(s.y, min.y)};
    if (s == size_) return;
    size_ = s;
    canvas_changed();
    // A centred control has to move when its size changes; a full-rect one takes its size from the
    // parent, so it needs nothing here.
    if (preset_ == LayoutPreset::Center) fit_preset();
    size_changed();
    resized.emit();
}

Rect2 Control::get_global_rect() const {
    Transform2D t = get_global_transform();
    // All four corners are needed, since rotation or negative scale can make any of them the
    // extreme one.
    Vec2 corners[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform({0, size_.y}), t.xform(size_)};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

void Control::set_global_position(Vec2 p) {
    // Multiplying by the inverse of the control's own transform leaves just the parent's part.
    Transform2D parent_global = get_global_transform() * get_transform().affine_inverse();
    Vec2 origin = parent_global.affine_inverse().xform(p);
    // The transform's origin is the position when there is no pivot rotation or scale.
    set_position(position_ + origin - get_transform().origin);
}

void Control::set_custom_minimum_size(Vec2 s) {
    custom_min_ = s;
    update_minimum_size();
}

Vec2 Control::get_combined_minimum_size() const {
    Vec2 own = get_minimum_size();
    return {std::max(own.x, custom_min_.x), std::max(own.y, custom_min_.y)};
}

void Control::update_minimum_size() {
    Vec2 min = get_combined_minimum_size();
    // Passing the current size lets set_size raise it to the new minimum; a smaller minimum does
    // not shrink the control.
    if (size_.x < min.x || size_.y < min.y) set_size(size_);
    minimum_size_changed.emit();
    tell_parent();
}

void Control::set_anchors_preset(LayoutPreset preset) {
    preset_ = preset;
    parent_resized_ = {};
    if (preset == LayoutPreset::None) return;
    if (auto* p = node_cast<Control>(get_parent())) parent_resized_ = p->resized.connect([this] { fit_preset(); });
    fit_preset();
}

Vec2 Control::get_parent_area_size() const {
    if (auto* p = node_cast<Control>(get_parent())) return p->get_size();
    return {float(Renderer::WIDTH), float(Renderer::HEIGHT)};
}

void Control::fit_preset() {
    Vec2 area = get_parent_area_size();
    if (preset_ == LayoutPreset::FullRect) {
        set_position({});
        // A minimum larger than the parent still holds, and the control then runs past the right
        // and bottom edges.
        set_size(area);
    } else if (preset_ == LayoutPreset::Center) {
        // An area of 800 and a size of 101 give 349. A control larger than the area gets a
        // negative position and overflows on both sides.
        set_position({std::floor((area.x - size_.x) / 2), std::floor((area.y - size_.y) / 2)});
    }
}

const Theme& Control::get_theme() const {
    // Starts at the control itself and steps over nodes that are not controls, so a theme reaches
    // through them.
    for (const Node* n = this; n; n = n->get_parent())
        if (auto* c = node_cast<Control>(n); c && c->theme_) return *c->theme_;
    return get_tree() ? Theme::of(*get_tree()) : Theme::fallback();
}

void Control::set_drag_preview(std::unique_ptr<Control> preview) {
    if (get_tree()) DragDrop::of(*get_tree()).set_preview(std::move(preview));
}

void Control::force_drag(std::any data, std::unique_ptr<Control> preview) {
    if (get_tree()) DragDrop::of(*get_tree()).start(std::move(data), std::move(preview));
}

Transform2D Control::get_transform() const {
    // Rotation and scale turn about the pivot; the position places the unturned corner.
    Transform2D turn = Transform2D::make({}, rotation_, scale_);
    // Applied right to left: the pivot is moved to the origin, the turn and scale happen there,
    // then the result is moved to its place.
    Transform2D t = Transform2D::translation(position_ + pivot_) * turn * Transform2D::translation(-pivot_);
    return t;
}

void Control::notify_mouse_entered() {
    if (hovered_) return;
    // Set before the hook and signal, so handlers see the new state and a repeated call from
    // inside them does nothing.
    hovered_ = true;
    mouse_enter();
    mouse_entered.emit();
}

void Control::notify_mouse_exited() {
    if (!hovered_) return;
    hovered_ = false;
    mouse_exit();
    mouse_exited.emit();
}

void Control::notify_focus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    if (focused) {
        focus_enter();
        focus_entered.emit();
    } else {
        focus_exit();
        focus_exited.emit();
    }
}

}  // namespace engine
