/*
 * Builds a title label above one container of entries. The container is a wrapping flow for chips
 * and a column otherwise, but both are held through the same base pointer, so callers add and list
 * entries alike in either case.
 */
#include "game/computer/diagnostic/diagnostic_group.h"

#include <string>

#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"

namespace xenopsy {

DiagnosticGroup::DiagnosticGroup(int key, std::string title, bool chips, float title_width, int title_font_size)
    : engine::VBoxContainer(std::to_string(key)), key_(key) {
    set_separation(ROW_SEPARATION);
    set_mouse_filter(engine::MouseFilter::Ignore);
    title_ = make_child<engine::Label>("Title", std::move(title));
    title_->set_custom_minimum_size({title_width, 0});
    title_->set_font_size(title_font_size);
    title_->set_horizontal_alignment(engine::HAlign::Center);
    title_->set_mouse_filter(engine::MouseFilter::Ignore);
    if (chips) {
        auto* flow = make_child<engine::HFlowContainer>("Entries");
        flow->set_separation(CHIP_SEPARATION, CHIP_SEPARATION);
        flow->set_alignment(engine::BoxAlignment::Center);
        entries_ = flow;
    } else {
        auto* column = make_child<engine::VBoxContainer>("Entries");
        column->set_separation(ROW_SEPARATION);
        entries_ = column;
    }
    entries_->set_mouse_filter(engine::MouseFilter::Ignore);
}

// Entries queued for deletion are left out, so has_entries can turn false before they are really
// gone. The result is a separate vector, so a caller may move an entry to another group while
// looping over it.
std::vector<engine::Node*> DiagnosticGroup::get_entry_list() const {
    std::vector<engine::Node*> out;
    for (const auto& child : entries_->get_children())
        if (!child->is_queued_for_deletion()) out.push_back(child.get());
    return out;
}

}  // namespace xenopsy
