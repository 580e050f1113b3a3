/*
 * Makes a named sprite under a parent and places it in the parent's coordinates.
 */
#include "game/tools/placed_sprite.h"

#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"

namespace xenopsy {

engine::Sprite2D* add_placed_sprite(engine::Node* parent, const char* name, engine::Resources* resources,
                                    std::string_view image, engine::Vec2 at) {
    auto* sprite = parent->make_child<engine::Sprite2D>(name);
    // The sprite is made even when there is nothing to load, so callers can use the result without
    // checking it.
    if (resources && !image.empty()) sprite->set_texture(resources->load_texture(image));
    sprite->set_position(at);
    return sprite;
}

}  // namespace xenopsy
