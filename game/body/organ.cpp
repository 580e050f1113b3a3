/*
 * Sets an organ's picture from its record before the shared setup, which needs it for shadow and
 * click area, and reports severed organs as hidden from extraction.
 */
#include "game/body/organ.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"

namespace xenopsy {

// Keeps the record's address, so the record must outlive the organ.
Organ::Organ(const OrganParams& resource) : TableObject("Organ"), resource(&resource) {}

void Organ::ready() {
    if (auto* resources = get_tree()->find_service<engine::Resources>())
        get_image()->set_texture(resources->load_texture(resource->image));
    TableObject::ready();
    add_to_group("organs");
    add_to_group("scanable");
    add_to_group("draggable");
}

bool Organ::hidden_from_extraction() const {
    return std::find(damage.begin(), damage.end(), DamageTypes::TYPES::SEVERED) != damage.end();
}

}  // namespace xenopsy
