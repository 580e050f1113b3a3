#pragma once
// What the bot looks at on the level screen, found by node names and groups as the
// game lays them out: today's level, its tools, the body and its limbs, the open
// insides view and the lever. Every lookup is made afresh, since bodies, tables and
// views come and go.

#include <vector>

#include "game/records/data_enums.h"
#include "game/records/limb_params.h"
#include "game/records/organ_params.h"

namespace engine {
class Area2D;
class CanvasItem;
class Control;
class Node;
class SceneTree;
}  // namespace engine

namespace xenopsy {

class BenchTool;
class Body;
class Computer;
class Drop;
class Item;
struct ItemParams;
class GameManager;
class Insides;
class LevelScreen;
class Lever;
class Limb;
class LiquidDetector;
class NewCaseCard;
class Organ;
class TimeDetector;
struct Damaged;
class Tag;
class ToeTag;
struct ReportParams;

class BenchView {
public:
    explicit BenchView(engine::SceneTree& tree) : tree_(tree) {}

    engine::SceneTree& tree() const { return tree_; }
    GameManager& manager() const;
    // Today's level screen while it is the current screen; null otherwise.
    LevelScreen* level() const;
    Lever* lever() const;
    // The answers of the body on the table, once it has started.
    const ReportParams* answers() const;

    // --- the desk
    // The piece of the desk of that kind when the day shows it.
    engine::CanvasItem* desk_piece(DataEnums::TOOLS kind) const;
    // The bench tool of that kind when the day shows it.
    BenchTool* tool(DataEnums::TOOLS kind) const;
    LiquidDetector* liquid_detector() const;
    TimeDetector* time_detector() const;
    // The three toe tags, when the day shows them.
    std::vector<ToeTag*> toe_tags() const;
    // The disposal tag on the body, or null.
    Tag* tag_on_body() const;
    // The click areas of every tool the day shows, for a click that must reach one alone.
    std::vector<const engine::Area2D*> tool_areas() const;
    // The tool is armed for the level: its rise has ended and no disarming has begun.
    bool is_armed(DataEnums::TOOLS kind) const;
    // The tool lies at rest: not armed, and back from any disarming.
    bool is_at_rest(DataEnums::TOOLS kind) const;

    // --- the computer
    Computer* computer() const;
    // The screen is up and has stopped sliding.
    bool is_computer_up() const;
    // The screen is down and has stopped sliding.
    bool is_computer_down() const;
    // The case cards offered for the body on the table.
    std::vector<NewCaseCard*> case_cards() const;

    // --- the body on the table
    Body* body() const;
    // The body's limb of that kind (not a loose copy in the tray).
    Limb* limb(LimbParams::LIMBS kind) const;
    // The click area of a limb, a tool, an organ or an item (their child `Area`).
    static engine::Area2D* area_of(const engine::Node* thing);
    // The areas of every other member of `group` shown, for a click that must reach one alone.
    std::vector<const engine::Area2D*> areas_in(const char* group) const;
    // The organ of that kind and number in the body (not in a loose limb).
    Organ* organ(OrganParams::TYPES kind, int number) const;
    // The insides view that is open, or null.
    Insides* open_view() const;
    // The insides view that holds `node`, or null.
    static const Insides* view_holding(const engine::Node* node);

    // The items that lie in the body's insides views.
    std::vector<Item*> items_inside() const;
    // The destination zone of that name beside the table, when the day shows the zones.
    Drop* drop_zone(const char* name) const;

    // --- results
    // The shown display unit offering the data file `file` for upload.
    engine::Control* upload_control(const ItemParams* file) const;
    // The shown controls offering `finding` as the cause: display units and diagnostic rows.
    std::vector<engine::Control*> cause_controls(const Damaged* finding) const;

private:
    // The level's `is_computer`: from the start of the rise to the end of the fall.
    bool level_is_computer() const;

    engine::SceneTree& tree_;
};

}  // namespace xenopsy
