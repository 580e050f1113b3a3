/*
 * Builds the panel and files findings into groups, found by integer key among the children of one
 * column. A finding starts in the unknown-time group through add_analyzed_data, and add_time later
 * moves that same row, recognising it by the address of its record; an object without a record
 * goes to the no-damage group. Groups are made on demand, and making one defers a sort of the
 * column. Lookup and sorting skip groups queued for deletion, so a cleared list can be refilled
 * while the old nodes still exist.
 */
#include "game/computer/diagnostic/diagnostic.h"

#include <algorithm>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/diagnostic/diagnostic_group.h"
#include "game/computer/diagnostic/diagnostic_unit.h"
#include "game/computer/diagnostic/no_damage_unit.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/tools/display.h"

namespace xenopsy {

namespace {

constexpr int GROUP_SEPARATION = 14;
constexpr int NOTE_FONT_SIZE = 28;
const engine::Color PANEL_COLOR = engine::Color::rgba8(0x07, 0x14, 0x18, 0xe0);
const engine::Color PANEL_BORDER = engine::Color::rgba8(0x48, 0xc6, 0xc9, 0x70);

engine::Label* add_note(engine::Node* parent, const char* name, const TextKey& key, engine::Rect2 rect) {
    auto* note = parent->make_child<engine::Label>(name);
    note->set_text_key(key.value());
    note->set_rect(rect);
    note->set_font_size(NOTE_FONT_SIZE);
    note->set_autowrap(true);
    note->set_horizontal_alignment(engine::HAlign::Center);
    note->set_vertical_alignment(engine::VAlign::Center);
    note->set_mouse_filter(engine::MouseFilter::Ignore);
    return note;
}

}  // namespace

// The part pointers do not own anything: the nodes are children in this panel's tree. The panel
// starts as an empty list, with the no-data note showing and the hint hidden.
Diagnostic::Diagnostic(const DiagnosticLayout& layout, engine::Resources* resources)
    : engine::Panel(NODE_NAME), layout_(layout), resources_(resources) {
    set_rect(layout.panel);
    engine::StyleBox box;
    box.bg_color = PANEL_COLOR;
    box.border = engine::Sides::all(2);
    box.border_color = PANEL_BORDER;
    set_style(box);

    camera_ = make_child<engine::TextureRect>("Camera");
    camera_->set_rect(layout.camera);
    camera_->set_expand(true);
    camera_->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    camera_->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* scroll = make_child<engine::ScrollContainer>("Scroll");
    scroll->set_rect(layout.list);
    list_ = scroll->make_child<engine::VBoxContainer>("AnalyzedData");
    list_->set_separation(GROUP_SEPARATION);
    list_->set_mouse_filter(engine::MouseFilter::Ignore);

    no_data_ = add_note(this, "NoData", keys::NO_DIAGNOSTIC_DATA, layout.no_data);
    hint_ = add_note(this, "TutorialHint", keys::DIAGNOSTIC_TUTORIAL, layout.hint);
    hint_->hide();
}

void Diagnostic::set_camera_picture(std::shared_ptr<engine::Texture> picture) {
    camera_->set_texture(std::move(picture));
}

// Outside TUTORIAL_DAY the call changes nothing, so a hint that was never shown stays hidden as
// the constructor left it.
void Diagnostic::show_hint(bool shown) {
    if (GameManager::of(*this).CURRENT_DAY == TUTORIAL_DAY) hint_->set_visible(shown);
}

void Diagnostic::add_analyzed_data(engine::Node* object, const std::string& damage, const Damaged* data) {
    no_data_->hide();
    show_hint(true);
    const Data& catalogue = Data::of(*this);
    if (!data) {
        if (!object) return;
        DiagnosticGroup* chips = group_for(DiagnosticGroup::NO_DAMAGE);
        chips->get_entries().add_child(std::make_unique<NoDamageUnit>(
            *object, catalogue, catalogue.tr(keys::NO_DAMAGE.value()), layout_.chip_size, resources_));
    } else {
        DiagnosticGroup* rows = group_for(DiagnosticGroup::UNKNOWN_TIME);
        // The row keeps the address of `data`, which add_time compares later, so the record must
        // stay alive and in place as long as the row does. A null `object` is allowed here and
        // gives a row without an icon.
        rows->get_entries().add_child(std::make_unique<DiagnosticUnit>(
            object, damage, *data, catalogue, layout_.row_size, layout_.row_font_size, resources_));
    }
    // add_time hides this group when its last row leaves, so a row arriving afterwards has to
    // bring it back.
    if (DiagnosticGroup* unknown = find_group(DiagnosticGroup::UNKNOWN_TIME); unknown && unknown->has_entries())
        unknown->show();
}

void Diagnostic::add_time(const Damaged* data) {
    if (!data) return;
    // The enum's number is the group key: a finding whose how_long is 3 goes to the group keyed 3.
    DiagnosticGroup* time = group_for(int(data->how_long));
    DiagnosticGroup* unknown = find_group(DiagnosticGroup::UNKNOWN_TIME);
    if (!unknown) return;
    for (engine::Node* entry : unknown->get_entry_list())
        if (auto* row = dynamic_cast<DiagnosticUnit*>(entry); row && row->scanned_data == data) {
            // The loop walks a copy of the entry list, so moving the row does not disturb it, and
            // at most one row moves per call.
            row->reparent(&time->get_entries());
            break;
        }
    // The emptied group is hidden rather than freed, so find_group still returns it and the next
    // finding reuses it.
    if (!unknown->has_entries()) unknown->hide();
}

void Diagnostic::clear_diagnostic() {
    no_data_->show();
    for (const auto& child : list_->get_children())
        if (!child->is_queued_for_deletion()) {
            // queue_free leaves the node in the list for a while, so it is hidden at once to keep
            // old findings off the screen.
            if (auto* item = dynamic_cast<engine::CanvasItem*>(child.get())) item->hide();
            child->queue_free();
        }
    show_hint(false);
}

// Collects the groups before moving them, because move_child reorders the very children being
// walked. Keys 2, 999, 99 and 4 end up as 999, 99, 4, 2.
void Diagnostic::sort_children_descending() {
    std::vector<DiagnosticGroup*> groups;
    for (const auto& child : list_->get_children())
        if (auto* group = dynamic_cast<DiagnosticGroup*>(child.get()); group && !group->is_queued_for_deletion())
            groups.push_back(group);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const DiagnosticGroup* a, const DiagnosticGroup* b) { return a->get_key() > b->get_key(); });
    // Live groups take the places from 0 upwards, which pushes those awaiting deletion behind
    // them.
    for (size_t i = 0; i < groups.size(); ++i) list_->move_child(groups[i], i);
}

DiagnosticGroup* Diagnostic::find_group(int key) const {
    for (const auto& child : list_->get_children())
        if (auto* group = dynamic_cast<DiagnosticGroup*>(child.get());
            group && group->get_key() == key && !group->is_queued_for_deletion())
            return group;
    return nullptr;
}

DiagnosticGroup* Diagnostic::group_for(int key) {
    if (DiagnosticGroup* group = find_group(key)) return group;
    return make_group(key);
}

DiagnosticGroup* Diagnostic::make_group(int key) {
    const bool chips = key == DiagnosticGroup::NO_DAMAGE;
    auto* group =
        list_->make_child<DiagnosticGroup>(key, title_of(key), chips, layout_.title_width, layout_.title_font_size);
    // The two special groups get their titles by text key, which is why title_of returns an empty
    // string for them.
    if (chips) group->get_title().set_text_key(keys::NO_DAMAGE.value());
    if (key == DiagnosticGroup::UNKNOWN_TIME) group->get_title().set_text_key(keys::UNKNOWN_TIME.value());
    call_deferred([this] { sort_children_descending(); });
    return group;
}

std::string Diagnostic::title_of(int key) const {
    if (key == DiagnosticGroup::NO_DAMAGE || key == DiagnosticGroup::UNKNOWN_TIME) return {};
    // A number that matches no Damaged::TIME member still gets a title, the number itself.
    const auto time = engine::enum_from_number<Damaged::TIME>(key);
    return time ? Data::of(*this).get_time(*time) : std::to_string(key);
}

}  // namespace xenopsy
