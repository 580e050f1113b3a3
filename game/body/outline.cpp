/*
 * Adds and removes an object's outline sprite, and traces a scan area up to the tool that owns it.
 */
#include "game/body/outline.h"

#include <memory>

#include "engine/physics/area2d.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/sprite2d.h"

namespace xenopsy {

void show_outline(engine::Node2D& object, const engine::Sprite2D& image) {
    // Hovering and a tool's area can both ask for the outline; one hide removes one sprite, so a
    // second must not be added.
    if (object.find_child(OUTLINE_NAME, false)) return;
    auto outline = std::make_unique<engine::Sprite2D>(OUTLINE_NAME);
    outline->set_texture(image.get_texture());
    outline->set_position(image.get_position());
    outline->set_scale(image.get_scale());
    outline->material = engine::make_material("outline");
    // Limbs and table objects create Shadow, then Image, so index 1 puts the outline between them.
    object.move_child(object.add_child(std::move(outline)), 1);
}

void hide_outline(engine::Node2D& object) {
    if (auto* outline = object.find_child(OUTLINE_NAME, false)) object.remove_child(outline);
}

const engine::Node* scanning_tool_of(const engine::Area2D* area) {
    if (!area || area->get_name() != "ScanArea") return nullptr;
    for (const engine::Node* node = area; node; node = node->get_parent())
        if (node->is_in_group("tools")) return node;
    return nullptr;
}

}  // namespace xenopsy
