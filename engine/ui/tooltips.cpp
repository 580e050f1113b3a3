/*
 * Counts how long the pointer has stood still over a control with tooltip text, then adds a panel
 * beside this node under the same parent. process() runs the whole cycle: it hides a panel whose
 * owner is no longer the hovered one, restarts the count when the pointer moves and calls
 * show_for() once the time is up. While the panel shows for the same owner, nothing is counted or
 * rebuilt.
 */
#include "engine/ui/tooltips.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {
constexpr Vec2 BELOW_POINTER{16, 24};

Control* with_tooltip(Control* c) {
    for (Node* n = c; n; n = n->get_parent())
        if (auto* control = node_cast<Control>(n); control && !control->get_tooltip_text().empty()) return control;
    return nullptr;
}
}  // namespace

Control* Tooltips::get_shown() const { return panel_.get(); }

void Tooltips::process(double delta) {
    InputRouter& router = InputRouter::of(*get_tree());
    Control* hovered = router.get_hovered_control();
    Control* owner = hovered ? with_tooltip(hovered) : nullptr;
    if (panel_) {
        if (owner != owner_.get())
            hide();
        else
            return;
    }
    Vec2 pointer = router.pointer();
    if (!owner || pointer != last_pointer_) {
        last_pointer_ = pointer;
        rested_ = 0;
        return;
    }
    rested_ += delta;
    // The tolerance lets frame times that sum to a hair under 0.5 count as reached.
    if (rested_ + 1e-9 >= REST_SECONDS) show_for(owner, pointer);
}

void Tooltips::show_for(Control* owner, Vec2 pointer) {
    const Theme& theme = owner->get_theme();
    auto panel = std::make_unique<Panel>("Tooltip");
    panel->set_style(theme.tooltip);
    panel->set_mouse_filter(MouseFilter::Ignore);
    auto* label = panel->make_child<Label>("Text", owner->get_tooltip_text());
    // Three quarters of the theme's size, so 24 for the default 32, but at least 12.
    label->set_font_size(std::max(12, theme.default_font_size * 3 / 4));
    Panel* shown = get_parent()->add_child(std::move(panel));
    // Sized once the label knows its text; kept inside the canvas.
    Vec2 text = label->get_combined_minimum_size();
    const Sides& m = theme.tooltip.content_margin;
    label->set_position({m.left, m.top});
    label->set_size(text);
    shown->set_size(text + m.size());
    Vec2 at = pointer + BELOW_POINTER;
    Vec2 size = shown->get_size();
    // The inner max keeps the upper bound from falling below 0 for a panel wider than the canvas;
    // std::clamp needs its bounds in order.
    at.x = std::clamp(at.x, 0.f, std::max(0.f, float(Renderer::WIDTH) - size.x));
    // With no room below, the panel goes 8 above the pointer instead.
    if (at.y + size.y > float(Renderer::HEIGHT)) at.y = pointer.y - size.y - 8;
    shown->set_position(at);
    owner_ = NodeRef<Control>(owner);
    panel_ = NodeRef<Panel>(shown);
}

void Tooltips::hide() {
    if (Panel* p = panel_.get()) p->queue_free();
    panel_.reset();
    owner_.reset();
    rested_ = 0;
}

}  // namespace engine
