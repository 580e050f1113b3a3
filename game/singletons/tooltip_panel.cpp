/*
 * Builds the tip's panel and label at once, but measures and places them only in ready(), because
 * the pointer is read through the tree.
 */
#include "game/singletons/tooltip_panel.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"

namespace xenopsy {

namespace {
// Where the tip sits from the pointer: below and to the right, clear of the cursor.
constexpr engine::Vec2 BESIDE_POINTER{16, 24};
}  // namespace

TooltipPanel::TooltipPanel(const std::string& text) : engine::CanvasLayer("Tooltip", LAYER) {
    add_to_group(GROUP);
    panel_ = make_child<engine::Panel>("Panel");
    // Panel and label both ignore the mouse, so the tip does not take the hover from what lies
    // under it.
    panel_->set_mouse_filter(engine::MouseFilter::Ignore);
    label_ = panel_->make_child<engine::Label>("Label", text);
    label_->set_mouse_filter(engine::MouseFilter::Ignore);
}

void TooltipPanel::ready() {
    const engine::Theme& theme = panel_->get_theme();
    panel_->set_style(theme.tooltip);
    const engine::Sides& margins = theme.tooltip.content_margin;
    const engine::Vec2 text = label_->get_combined_minimum_size();
    label_->set_position({margins.left, margins.top});
    label_->set_size(text);
    panel_->set_size(text + margins.size());

    const engine::Vec2 pointer = engine::InputRouter::of(*get_tree()).pointer();
    const engine::Vec2 size = panel_->get_size();
    engine::Vec2 at = pointer + BESIDE_POINTER;
    // Near the right edge the tip slides left: one 200 wide starts at WIDTH - 200 at most. The
    // inner max keeps clamp's bounds in order for a tip wider than the canvas.
    at.x = std::clamp(at.x, 0.f, std::max(0.f, float(engine::Renderer::WIDTH) - size.x));
    // A tip that would cross the bottom goes above the pointer: pointer y 700 and height 40 give
    // 652, a gap of 8.
    if (at.y + size.y > float(engine::Renderer::HEIGHT)) at.y = std::max(0.f, pointer.y - size.y - 8);
    panel_->set_position(at);
}

}  // namespace xenopsy
