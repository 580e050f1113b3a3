/*
 * Finds and disarms tools by walking the group "tools" of the tree. No list of armed tools is
 * kept: each call asks the members for their state at that moment, and members that are not a
 * ScanningTool are passed over.
 */
#include "game/singletons/scanning_tool.h"

#include "engine/core/scene_tree.h"

namespace xenopsy {

ScanningTool* first_armed_tool(engine::SceneTree& tree) {
    for (engine::Node* node : tree.get_nodes_in_group(ScanningTool::GROUP))
        if (auto* tool = dynamic_cast<ScanningTool*>(node); tool && tool->scanning_mode) return tool;
    return nullptr;
}

void disarm_tools(engine::SceneTree& tree) {
    for (engine::Node* node : tree.get_nodes_in_group(ScanningTool::GROUP))
        if (auto* tool = dynamic_cast<ScanningTool*>(node); tool && tool->scanning_mode)
            tool->deactivate_scanning_mode();
}

// Armed tools are left alone. A tool that does not override is_arming_or_armed is never touched
// here, since its answer is just scanning_mode.
void stop_arming_tools(engine::SceneTree& tree) {
    for (engine::Node* node : tree.get_nodes_in_group(ScanningTool::GROUP))
        if (auto* tool = dynamic_cast<ScanningTool*>(node); tool && tool->is_arming_or_armed() && !tool->scanning_mode)
            tool->deactivate_scanning_mode();
}

// The kept tool is told apart by its address, so it may already be arming when this is called.
void disarm_other_tools(engine::SceneTree& tree, const ScanningTool& keeping) {
    for (engine::Node* node : tree.get_nodes_in_group(ScanningTool::GROUP))
        if (auto* tool = dynamic_cast<ScanningTool*>(node); tool && tool != &keeping && tool->is_arming_or_armed())
            tool->deactivate_scanning_mode();
}

}  // namespace xenopsy
