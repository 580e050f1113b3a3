/*
 * Builds two separate node trees from the level's layout, the table with a holder for the body and
 * the set of drop zone covers. Each is returned detached, and the caller owns it.
 */
#include "game/workday/table_set.h"

#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"

namespace xenopsy {

namespace {

engine::Sprite2D* add_picture(engine::Node* parent, const char* name, engine::Resources* resources,
                              const std::string& image) {
    auto* sprite = parent->make_child<engine::Sprite2D>(name);
    // Without resources or an image name the sprite still exists, only untextured, so child names
    // and positions hold.
    if (resources && !image.empty()) sprite->set_texture(resources->load_texture(image));
    return sprite;
}

}  // namespace

std::unique_ptr<engine::Node2D> make_table(const LevelLayout& layout, engine::Resources* resources,
                                           engine::Vec2 position) {
    auto table = std::make_unique<engine::Node2D>("Table");
    table->set_position(position);
    add_picture(table.get(), "Image", resources, layout.table_image);
    // The offset counts from the table: a table at (900, 500) with offset (0, -40) puts the holder
    // at (900, 460).
    table->make_child<engine::Node2D>(BODY_PARENT)->set_position(layout.body_parent);
    return table;
}

std::unique_ptr<engine::Node2D> make_drops(const LevelLayout& layout, engine::Resources* resources,
                                           engine::Vec2 position, bool shown) {
    auto drops = std::make_unique<engine::Node2D>("Drops");
    drops->set_position(position);
    drops->set_visible(shown);
    for (const DropZoneLayout& zone : layout.drop_zones) {
        engine::Sprite2D* cover = add_picture(drops.get(), zone.name.c_str(), resources, layout.drop_cover);
        cover->set_position(zone.position);
        cover->set_self_modulate(zone.tint);
    }
    return drops;
}

}  // namespace xenopsy
