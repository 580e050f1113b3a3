/*
 * Answers the bot's questions about what is on the desk now. Lookups start from the manager's
 * current scene or from a node group and keep no results, so callers must ask again after the
 * scene may have changed. What is absent comes back as null or an empty list, and for the desk's
 * pieces so does what is hidden; the narrower lookups build on level(), desk_piece() and body()
 * and pass that null on. The pointers are borrowed from the tree and the level screen.
 */
#include "game/autoplay/bench_view.h"

#include <cmath>
#include <variant>

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/ui/control.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/item.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/computer/case_files/case_files.h"
#include "game/computer/case_files/new_case_card.h"
#include "game/computer/computer.h"
#include "game/screens/level_screen.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/scanning_tool.h"
#include "game/tools/bench_tool.h"
#include "game/tools/cause_button.h"
#include "game/tools/display_unit.h"
#include "game/tools/drop.h"
#include "game/tools/lever.h"
#include "game/tools/liquid_detector.h"
#include "game/tools/tag.h"
#include "game/tools/time_detector.h"
#include "game/tools/toe_tag.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {
// The screen counts as up once it lies this close to the top.
constexpr float SETTLED_PIXELS = 0.5f;
}  // namespace

bool BenchView::level_is_computer() const {
    const LevelScreen* today = level();
    return today && today->is_computer;
}

GameManager& BenchView::manager() const { return GameManager::of(tree_); }

LevelScreen* BenchView::level() const {
    auto* level = dynamic_cast<LevelScreen*>(manager().get_current_scene());
    // The manager may still name a scene that is out of the tree; such a level counts as absent.
    return level && level->is_inside_tree() ? level : nullptr;
}

Lever* BenchView::lever() const {
    LevelScreen* today = level();
    return today ? &today->get_lever() : nullptr;
}

const ReportParams* BenchView::answers() const {
    LevelScreen* today = level();
    // Points into the level manager's optional, so it holds only while those answers do; each link
    // before it may be missing.
    return today && today->MANAGER && today->MANAGER->ANSWERS ? &*today->MANAGER->ANSWERS : nullptr;
}

engine::CanvasItem* BenchView::desk_piece(DataEnums::TOOLS kind) const {
    LevelScreen* today = level();
    engine::CanvasItem* piece = today ? today->get_tool(kind) : nullptr;
    return piece && piece->is_visible_in_tree() ? piece : nullptr;
}

// Null also when the piece on the desk is of another class, as the liquid and time detectors are
// looked up by their own types.
BenchTool* BenchView::tool(DataEnums::TOOLS kind) const { return dynamic_cast<BenchTool*>(desk_piece(kind)); }

LiquidDetector* BenchView::liquid_detector() const {
    return dynamic_cast<LiquidDetector*>(desk_piece(DataEnums::TOOLS::LIQUID));
}

TimeDetector* BenchView::time_detector() const {
    return dynamic_cast<TimeDetector*>(desk_piece(DataEnums::TOOLS::TIME));
}

// The group holds more than one class, and each keeps its area in its own way, so both are tried.
// Hidden areas are left out because the pointer cannot hit them.
std::vector<const engine::Area2D*> BenchView::tool_areas() const {
    std::vector<const engine::Area2D*> areas;
    for (engine::Node* node : tree_.get_nodes_in_group(ScanningTool::GROUP)) {
        const engine::Area2D* area = nullptr;
        if (const auto* bench = dynamic_cast<const BenchTool*>(node)) area = bench->get_area();
        if (const auto* probe = dynamic_cast<const LiquidDetector*>(node)) area = &probe->get_area();
        if (area && area->is_visible_in_tree()) areas.push_back(area);
    }
    return areas;
}

std::vector<ToeTag*> BenchView::toe_tags() const {
    std::vector<ToeTag*> tags;
    if (engine::CanvasItem* shelf = desk_piece(DataEnums::TOOLS::TAGS))
        for (const auto& child : shelf->get_children())
            if (auto* tag = dynamic_cast<ToeTag*>(child.get())) tags.push_back(tag);
    return tags;
}

Tag* BenchView::tag_on_body() const {
    const auto tags = tree_.get_nodes_in_group(Tag::GROUP);
    return tags.empty() ? nullptr : dynamic_cast<Tag*>(tags.front());
}

// The tool's own two states and the level's active_tool must agree, so a tool still changing over
// does not count as armed.
bool BenchView::is_armed(DataEnums::TOOLS kind) const {
    const BenchTool* armed = tool(kind);
    const LevelScreen* today = level();
    return armed && today && armed->is_arming_or_armed() && armed->scanning_mode && today->active_tool == int(kind);
}

// Not the opposite of is_armed: a tool that is arming but not yet in scanning mode is neither, and
// a hidden or missing one is neither as well.
bool BenchView::is_at_rest(DataEnums::TOOLS kind) const {
    const BenchTool* resting = tool(kind);
    return resting && !resting->is_arming_or_armed() && !resting->scanning_mode;
}

Computer* BenchView::computer() const {
    LevelScreen* today = level();
    return today ? &today->get_computer() : nullptr;
}

bool BenchView::is_computer_up() const {
    const Computer* screen = computer();
    // The flags alone do not tell whether the screen has stopped moving. A y of 0.3 or -0.3 counts
    // as up, 0.5 does not.
    return screen && screen->shown && level_is_computer() && std::abs(screen->get_position().y) < SETTLED_PIXELS;
}

// Goes by the two flags alone, without looking at the position, so the screen may still be on its
// way.
bool BenchView::is_computer_down() const {
    const Computer* screen = computer();
    return screen && !screen->shown && !level_is_computer();
}

std::vector<NewCaseCard*> BenchView::case_cards() const {
    Computer* screen = computer();
    const auto* tab =
        screen ? dynamic_cast<const CaseFiles*>(&screen->get_tab_panel(Computer::TOP_TABS::CASES)) : nullptr;
    return tab ? tab->get_cards() : std::vector<NewCaseCard*>{};
}

Body* BenchView::body() const {
    LevelScreen* today = level();
    return today ? today->BODY.get() : nullptr;
}

// Gives the first limb of this kind in the body's own order, or null if the body has none.
Limb* BenchView::limb(LimbParams::LIMBS kind) const {
    const Body* on_table = body();
    if (!on_table) return nullptr;
    for (Limb* limb : on_table->get_limbs())
        if (limb->limb == kind) return limb;
    return nullptr;
}

// Null for a null thing, for one without a child named "Area", and for a child of that name that
// is not an Area2D.
engine::Area2D* BenchView::area_of(const engine::Node* thing) {
    return thing ? dynamic_cast<engine::Area2D*>(thing->find_child("Area", false)) : nullptr;
}

// The result has the form Aim::at_area takes as its others, which skips the aimed area itself.
std::vector<const engine::Area2D*> BenchView::areas_in(const char* group) const {
    std::vector<const engine::Area2D*> areas;
    for (engine::Node* member : tree_.get_nodes_in_group(group))
        if (const engine::Area2D* area = area_of(member); area && area->is_visible_in_tree()) areas.push_back(area);
    return areas;
}

// The group spans the whole tree, so the walk up the parents keeps only organs that belong to the
// body on the table. With no body that walk cannot match, since it ends before null, and the
// result is null.
Organ* BenchView::organ(OrganParams::TYPES kind, int number) const {
    const Body* on_table = body();
    for (engine::Node* node : tree_.get_nodes_in_group("organs")) {
        auto* organ = dynamic_cast<Organ*>(node);
        if (!organ || !organ->resource || organ->resource->type != kind || organ->number != number) continue;
        for (const engine::Node* up = organ; up; up = up->get_parent())
            if (up == on_table) return organ;
    }
    return nullptr;
}

std::vector<Item*> BenchView::items_inside() const {
    std::vector<Item*> items;
    const Body* on_table = body();
    for (engine::Node* node : tree_.get_nodes_in_group("items")) {
        auto* item = dynamic_cast<Item*>(node);
        // An item counts only with an Insides above it; one that hangs on the body outside any
        // such view is skipped.
        if (!item || !view_holding(item)) continue;
        for (const engine::Node* up = item; up; up = up->get_parent())
            if (up == on_table) {
                items.push_back(item);
                // Leaves the walk up the parents only; the search goes on with the next item.
                break;
            }
    }
    return items;
}

Drop* BenchView::drop_zone(const char* name) const {
    LevelScreen* today = level();
    engine::Node* zones = today ? today->drops.get() : nullptr;
    auto* zone = zones ? dynamic_cast<Drop*>(zones->find_child(name)) : nullptr;
    // A hidden zone counts as absent, like a hidden tool.
    return zone && zone->is_visible_in_tree() ? zone : nullptr;
}

engine::Control* BenchView::upload_control(const ItemParams* file) const {
    for (engine::Node* node : tree_.get_nodes_in_group(CauseButton::GROUP)) {
        auto* unit = dynamic_cast<DisplayUnit*>(node);
        // scanned_data can hold other kinds of data; get_if gives null for those, so only units
        // showing an item are compared.
        const auto* offered = unit ? std::get_if<const ItemParams*>(&unit->scanned_data) : nullptr;
        // Compares addresses, so file must be the same record the unit was given; an equal copy
        // would not be found.
        if (offered && *offered == file && unit->is_visible_in_tree()) return unit;
    }
    return nullptr;
}

// Returns the first opened view in group order, so it gives one answer even if several are open.
Insides* BenchView::open_view() const {
    for (engine::Node* node : tree_.get_nodes_in_group(Insides::GROUP))
        if (auto* view = dynamic_cast<Insides*>(node); view && view->is_opened) return view;
    return nullptr;
}

// Starts at the node itself, so a view holds itself, and the nearest view wins when they are
// nested.
const Insides* BenchView::view_holding(const engine::Node* node) {
    for (; node; node = node->get_parent())
        if (const auto* view = dynamic_cast<const Insides*>(node)) return view;
    return nullptr;
}

// Matches the finding by address. A null finding would pick the buttons that carry none.
std::vector<engine::Control*> BenchView::cause_controls(const Damaged* finding) const {
    std::vector<engine::Control*> offers;
    for (engine::Node* node : tree_.get_nodes_in_group(CauseButton::GROUP)) {
        auto* control = dynamic_cast<engine::Control*>(node);
        const auto* offer = dynamic_cast<const CauseButton*>(node);
        // Being a Control and being a CauseButton are tested apart, because the first gives the
        // place to click and the second the finding.
        if (control && offer && offer->get_finding() == finding && control->is_visible_in_tree())
            offers.push_back(control);
    }
    return offers;
}

}  // namespace xenopsy
