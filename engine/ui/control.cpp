#include "engine/ui/control.h"

#include <algorithm>

namespace engine {

void Control::set_size(Vec2 s) {
    Vec2 min = get_combined_minimum_size();
    s = {std::max(s.x, min.x), std::max(s.y, min.y)};
    if (s == size_) return;
    size_ = s;
    resized.emit();
}

Rect2 Control::get_global_rect() const {
    Transform2D t = get_global_transform();
    Vec2 corners[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform({0, size_.y}), t.xform(size_)};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

void Control::set_global_position(Vec2 p) {
    Transform2D parent_global = get_global_transform() * get_transform().affine_inverse();
    Vec2 origin = parent_global.affine_inverse().xform(p);
    // The transform's origin is the position when there is no pivot rotation or scale.
    position_ += origin - get_transform().origin;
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
    if (size_.x < min.x || size_.y < min.y) set_size(size_);
    minimum_size_changed.emit();
}

Transform2D Control::get_transform() const {
    // Rotation and scale turn about the pivot; the position places the unturned corner.
    Transform2D turn = Transform2D::make({}, rotation_, scale_);
    Transform2D t = Transform2D::translation(position_ + pivot_) * turn * Transform2D::translation(-pivot_);
    return t;
}

void Control::notify_mouse_entered() {
    if (hovered_) return;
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
