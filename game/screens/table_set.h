#pragma once
// The pieces that travel across the level screen with each body: the levitating
// table, with the `BodyParent` the body is put into, and the destination containers
// placed around it.

#include <memory>

#include "engine/scene2d/node2d.h"
#include "game/screens/level_layout.h"

namespace engine {
class Resources;
}

namespace xenopsy {

inline constexpr const char* BODY_PARENT = "BodyParent";

// Pictures come from `resources` when given (tests may build without).
std::unique_ptr<engine::Node2D> make_table(const LevelLayout& layout, engine::Resources* resources,
                                           engine::Vec2 position);
// The destination zones of the layout; shown only on days whose `items` is true.
std::unique_ptr<engine::Node2D> make_drops(const LevelLayout& layout, engine::Resources* resources,
                                           engine::Vec2 position, bool shown);

}  // namespace xenopsy
