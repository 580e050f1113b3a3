#pragma once
// A picture part of a desk or table piece: a named sprite child at its place, its
// texture loaded when there are resources (tests may build without).

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
class Resources;
class Sprite2D;
}  // namespace engine

namespace xenopsy {

engine::Sprite2D* add_placed_sprite(engine::Node* parent, const char* name, engine::Resources* resources,
                                    std::string_view image, engine::Vec2 at = {});

}  // namespace xenopsy
