/*
 * Builds the table and the drop zones as separate trees that are not yet in the scene: the caller
 * owns each returned root and has to attach it.
 */
#include "game/screens/table_set.h"

#include "game/tools/drop.h"
#include "game/tools/placed_sprite.h"

namespace xenopsy {

std::unique_ptr<engine::Node2D> make_table(const LevelLayout& layout, engine::Resources* resources,
                                           engine::Vec2 position) {
    auto table = std::make_unique<engine::Node2D>("Table");
    table->set_position(position);
    add_placed_sprite(table.get(), "Image", resources, layout.table_image);
    // The holder is a child of the table, so a body put into it moves along with the table.
    table->make_child<engine::Node2D>(BODY_PARENT)->set_position(layout.body_parent);
    return table;
}

std::unique_ptr<engine::Node2D> make_drops(const LevelLayout& layout, engine::Resources* resources,
                                           engine::Vec2 position, bool shown) {
    auto drops = std::make_unique<engine::Node2D>("Drops");
    drops->set_position(position);
    // Only visibility depends on `shown`; the zones below are built either way.
    drops->set_visible(shown);
    for (const DropZoneLayout& zone : layout.drop_zones)
        drops->add_child(std::make_unique<Drop>(zone, layout.drop_look, resources));
    return drops;
}

}  // namespace xenopsy
