/*
 * Fills in an object's picture, name and day from whichever record its variant holds, then runs
 * the shared table setup and joins its groups. A press outside extraction adds a CopyData child
 * built from the same record.
 */
#include "game/body/item.h"

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/copy_data.h"
#include "game/singletons/game_manager.h"

namespace xenopsy {

Item::Item(Resource resource) : TableObject("Item"), resource(resource) {}

const ItemParams* Item::get_item_record() const {
    auto* const* item = std::get_if<const ItemParams*>(&resource);
    return item ? *item : nullptr;
}

void Item::ready() {
    std::string picture;
    if (const ItemParams* item = get_item_record()) {
        picture = item->image;
        item_name = item->name;
    } else if (const LimbParams* limb = std::get<const LimbParams*>(resource)) {
        picture = limb->image;
        item_name = std::string(enum_name(limb->limb));
    }
    // The texture has to be set before TableObject::ready(), which copies it to the shadow and
    // sizes the click area from it.
    if (auto* resources = get_tree()->find_service<engine::Resources>(); resources && !picture.empty())
        get_image()->set_texture(resources->load_texture(picture));
    item_date = GameManager::of(*this).CURRENT_DAY;
    TableObject::ready();
    add_to_group("items");
    add_to_group("draggable");
    add_to_group("scanable");
}

void Item::_on_pressed_unarmed() { add_child(std::make_unique<CopyData>(resource)); }

}  // namespace xenopsy
