/*
 * Recovers the parent's global transform as global times inverse local, then maps the canvas point
 * back through it.
 */
#include "engine/scene2d/node2d.h"

namespace engine {

void Node2D::set_global_position(Vec2 p) {
    Transform2D parent_global = get_global_transform() * get_transform().affine_inverse();
    set_position(parent_global.affine_inverse().xform(p));
}

}  // namespace engine
