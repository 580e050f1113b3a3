/*
 * Carries a pick from the click that makes it to one of its three endings: put down, sent to a
 * zone, or dropped because the tool was disarmed. The pick itself is the selected flag on nodes of
 * the draggable group, so the steps find their objects by walking that group, and `item_picked`
 * just records that one is waiting. Each ending clears that flag and dims the zones through
 * reset_zones().
 */
#include "game/tools/extraction_tool.h"

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/limb.h"
#include "game/body/table_object.h"

namespace xenopsy {

namespace {

constexpr const char* DRAGGABLE = "draggable";
constexpr const char* DROPS = "drops";

// A table object goes through its setter, which does more than store the flag; a limb just carries
// it. Nodes of other kinds are left alone, and is_selected() reports them as not selected.
void set_selected(engine::Node& node, bool selected) {
    if (auto* object = dynamic_cast<TableObject*>(&node))
        object->set_selected(selected);
    else if (auto* limb = dynamic_cast<Limb*>(&node))
        limb->selected = selected;
}

bool is_selected(const engine::Node& node) {
    if (auto* object = dynamic_cast<const TableObject*>(&node)) return object->is_selected();
    if (auto* limb = dynamic_cast<const Limb*>(&node)) return limb->selected;
    return false;
}

// Whether `node` lies below a holder named `name`.
bool lies_in(const engine::Node& node, const std::string& name) {
    // Starts at the parent, so the node's own name does not count. The match is by name at any
    // depth, so a zone must not share its name with another holder above the objects.
    for (const engine::Node* holder = node.get_parent(); holder; holder = holder->get_parent())
        if (holder->get_name() == name) return true;
    return false;
}

void light_zone(engine::Node& zone, float alpha) {
    auto* holo = dynamic_cast<engine::Sprite2D*>(zone.find_child(ExtractionTool::HOLO, false));
    if (!holo) return;
    // The material may be missing; the tint is reset all the same, which also takes off the hover
    // highlight set by Drop.
    if (holo->material) holo->material->set_shader_parameter("alpha", alpha);
    holo->set_modulate(engine::WHITE);
}

}  // namespace

ExtractionTool::ExtractionTool(engine::Resources* resources)
    : BenchTool(DataEnums::TOOLS::EXTRACT, engine::Key::Num4, keys::EXTRACTION_TOOL.value(), IMAGE, resources) {}

void ExtractionTool::pick_object(engine::Area2D& area) {
    engine::Node* owner = area.get_parent();
    if (!owner) return;
    // One pick at a time: the others are put down first. The owner is skipped, so picking it again
    // does not lower and lift it.
    for (engine::Node* node : get_tree()->get_nodes_in_group(DRAGGABLE))
        if (node != owner && is_selected(*node)) set_selected(*node, false);
    set_selected(*owner, true);
    item_picked = true;
    for (engine::Node* zone : get_tree()->get_nodes_in_group(DROPS))
        if (!lies_in(*owner, zone->get_name())) light_zone(*zone, LIT_ALPHA);
}

void ExtractionTool::drop_object(engine::Area2D& area) {
    if (engine::Node* owner = area.get_parent()) set_selected(*owner, false);
    item_picked = false;
    reset_zones();
}

void ExtractionTool::teleport_object(engine::Area2D& area) {
    engine::Node* zone = area.get_parent();
    if (!zone) return;
    for (engine::Node* node : get_tree()->get_nodes_in_group(DRAGGABLE)) {
        auto* object = dynamic_cast<TableObject*>(node);
        if (object && object->is_selected() && !lies_in(*object, zone->get_name())) object->teleport(zone);
    }
    item_picked = false;
    reset_zones();
}

void ExtractionTool::on_disarmed() {
    // Only the picked ones: lowering the rest again would only make each of them whoosh.
    for (engine::Node* node : get_tree()->get_nodes_in_group(DRAGGABLE))
        if (is_selected(*node)) set_selected(*node, false);
    item_picked = false;
    reset_zones();
}

void ExtractionTool::reset_zones() {
    for (engine::Node* zone : get_tree()->get_nodes_in_group(DROPS)) light_zone(*zone, REST_ALPHA);
}

}  // namespace xenopsy
