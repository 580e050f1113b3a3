/*
 * Builds a toggle row for one finding and keeps its look in step with its state. Hover and toggle
 * signals lead to recolour, which lights the text while the row is pressed or hovered. Entering
 * the tree presses the row if its finding is already the chosen cause, and a press hands the
 * finding to choose_cause. The row stores only the record's address, so the record must outlive
 * it.
 */
#include "game/computer/diagnostic/diagnostic_unit.h"

#include "engine/ui/auto_size_label.h"
#include "game/computer/diagnostic/object_icon.h"
#include "game/records/catalogue.h"
#include "game/records/damaged.h"
#include "game/singletons/tool_level.h"
#include "game/tools/cause_choice.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

DiagnosticUnit::DiagnosticUnit(engine::Node* examined, std::string text, const Damaged& finding, const Catalogue& data,
                               engine::Vec2 size, int font_size, engine::Resources* resources)
    : engine::Button("DiagnosticUnit"),
      object(examined ? examined->ref() : nullptr),
      content(std::move(text)),
      scanned_data(&finding) {
    set_toggle_mode(true);
    add_to_group(GROUP);
    set_custom_minimum_size(size);
    set_tooltip_text(finding.str_name(data));
    const engine::Vec2 icon_size{size.y, size.y};
    if (examined)
        if (auto icon = ObjectIcon::of(*examined, data, icon_size, resources)) icon_ = add_child(std::move(icon));
    label_ = make_child<engine::AutoSizeLabel>("Content", content);
    label_->set_max_font_size(font_size);
    label_->set_font_size(font_size);
    label_->set_vertical_alignment(engine::VAlign::Center);
    label_->set_mouse_filter(engine::MouseFilter::Ignore);
    mouse_entered.connect(this, [this] { recolour(); });
    mouse_exited.connect(this, [this] { recolour(); });
    toggled.connect(this, [this](bool) { recolour(); });
    // Earlier calls returned before the label existed, so the parts are placed here for the first
    // time.
    size_changed();
    recolour();
}

void DiagnosticUnit::enter_tree() {
    engine::Button::enter_tree();
    const ToolLevel* level = ToolLevel::of(this);
    const LevelManager* manager = level ? level->get_manager() : nullptr;
    // Causes are compared by address, not by content. The silent setter emits no `toggled`, hence
    // the explicit recolour that follows.
    if (manager && manager->ANSWERS && manager->ANSWERS->cause.get() == scanned_data) set_pressed_no_signal(true);
    recolour();
}

void DiagnosticUnit::on_pressed() { choose_cause(*this, *scanned_data); }

void DiagnosticUnit::size_changed() {
    engine::Button::size_changed();
    // Also called while the minimum size is set, before the parts exist.
    if (!label_) return;
    // The icon keeps the row's height at the left; the text takes the rest.
    const engine::Vec2 size = get_size();
    // In a 300 by 60 row the icon is 60 wide, so the text starts at 70 and is 300 - 70 - 10 = 220
    // wide; without an icon it starts at 10 and is 280 wide. The width never drops below 1, even
    // in a very narrow row.
    const float left = icon_ ? icon_->get_size().x + ICON_GAP : ICON_GAP;
    if (icon_) icon_->set_position({0, (size.y - icon_->get_size().y) / 2});
    label_->set_rect({{left, 0}, {std::max(1.0f, size.x - left - ICON_GAP), size.y}});
}

void DiagnosticUnit::recolour() {
    const bool lit = is_pressed() || is_hovered();
    label_->set_font_color(get_font_color(lit ? engine::ButtonState::Pressed : engine::ButtonState::Normal));
}

}  // namespace xenopsy
