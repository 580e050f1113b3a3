/*
 * Implements the shared helpers for the cursor, free slots, screen centre and tooltips. Those that
 * need the scene tree do nothing, or return null, while this node is outside one. Tooltips are
 * found through their group, so no pointer to the open panel is stored.
 */
#include "game/singletons/global.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/renderer.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/input_router.h"
#include "game/singletons/free_spot.h"
#include "game/singletons/scanning_tool.h"
#include "game/singletons/singleton.h"
#include "game/singletons/tooltip_panel.h"

namespace xenopsy {

Global& Global::of(const engine::Node& from) { return singleton_of<Global>(from.get_tree()); }
Global& Global::of(const engine::SceneTree& tree) { return singleton_of<Global>(&tree); }

Global::Global() : engine::Node(NODE_NAME) {}

void Global::hover_mouse(bool is_entered) {
    if (get_tree()) engine::InputRouter::of(*get_tree()).set_cursor(is_entered ? "hover.png" : "mouse.png");
}

engine::Node* Global::random_spot(const engine::Node* container) {
    if (!container || !get_tree()) return nullptr;
    return draw_free_spot(get_tree()->random(), *container, spot_rules::has_any_child);
}

// The canvas is always the full 1920×1080; the window letterboxes it.
float Global::get_screen_hor_center() const { return engine::Renderer::WIDTH / 2.0f; }
float Global::get_screen_ver_center() const { return engine::Renderer::HEIGHT / 2.0f; }

void Global::show_tooltip(const std::string& text) {
    // This must come before the new panel is made, since it removes whatever panels the group
    // holds.
    hide_tooltip();
    // The panel hangs from the root, not from a screen, so freeing a screen does not take it
    // along.
    if (get_tree()) get_tree()->root()->make_child<TooltipPanel>(text);
}

void Global::hide_tooltip() {
    if (!get_tree()) return;
    // Out of the group and out of sight at once; freed at the end of the frame.
    for (engine::Node* node : get_tree()->get_nodes_in_group(TooltipPanel::GROUP)) {
        // Leaving the group now keeps a second call in the same frame from finding a panel that is
        // already waiting to be freed.
        node->remove_from_group(TooltipPanel::GROUP);
        if (auto* layer = dynamic_cast<engine::CanvasLayer*>(node)) layer->set_visible(false);
        node->queue_free();
    }
}

void Global::input(engine::InputEvent& event) {
    if (event.is_action_pressed("right_click")) disarm_tools(*get_tree());
}

}  // namespace xenopsy
