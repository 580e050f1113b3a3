#pragma once
// What the pieces of the desk need from the day's level screen (Global.LEVEL): the
// computer and whether it is open, the level's `is_tool` / `active_tool` flags they
// set when a move ends, the desk's other pieces, the answers, and the day, level,
// case and body being played. The level screen offers it; a test offers its own.

#include <memory>

#include "game/generator/body_choices.h"
#include "game/records/data_enums.h"

namespace engine {
class CanvasItem;
class Control;
class Node;
}  // namespace engine

namespace xenopsy {

class Body;
class ComputerLink;
class LevelManager;
struct CaseParams;
struct DayParams;
struct LevelParams;

class ToolLevel {
public:
    static constexpr int NO_TOOL = -1;

    // The level screen of `from`'s tree when it offers this, else null.
    static ToolLevel* of(const engine::Node* from);

    virtual bool is_computer_open() const = 0;
    // `is_computer`, which the computer sets as it rises and clears once it is down.
    virtual void set_is_computer(bool /*open*/) {}
    // The report form is raised: Escape is its own until it is lowered.
    virtual bool is_report_shown() const { return false; }
    // `is_tool`: a tool is armed.
    virtual bool is_tool_armed() const = 0;
    // `insides_opened` of the autopsy tool.
    virtual bool is_insides_opened() const = 0;
    // `active_tool`: the armed bench tool's `Data.TOOLS` value, NO_TOOL when none.
    virtual int get_active_tool() const = 0;
    virtual void set_active_tool(int tool) = 0;
    // `is_tool`: a tool is armed.
    virtual void set_is_tool(bool is_tool) = 0;
    // `is_cleaned`: a dirt mark of the body on the table has been cleaned.
    virtual void set_is_cleaned(bool is_cleaned) = 0;
    // The day's computer; null until it is built (and in tests without one).
    virtual ComputerLink* get_computer_link() const { return nullptr; }
    // `tools[kind]`: the desk's piece of that kind (display and time detector too); null when absent.
    virtual engine::CanvasItem* get_tool(DataEnums::TOOLS /*kind*/) const { return nullptr; }
    // `MANAGER`, holding the answers; null when there is none.
    virtual LevelManager* get_manager() const { return nullptr; }

    // --- what is being played; null (or nothing drawn) outside a day
    virtual const DayParams* get_current_day() const { return nullptr; }
    // `level`: the record of the body on the table.
    virtual const LevelParams* get_level() const { return nullptr; }
    // `CASE`, the level's own case, which the case files make for each body.
    virtual void set_level_case(std::shared_ptr<const CaseParams> /*level_case*/) {}
    // `BODY`, the body on the table.
    virtual Body* get_body() const { return nullptr; }
    // What the body on the table drew for itself as it was assembled.
    virtual BodyChoices get_body_choices() const { return {}; }
    // The part of the room the computer's camera shows.
    virtual engine::Control* get_camera() const { return nullptr; }

protected:
    ToolLevel() = default;
    ~ToolLevel() = default;
};

}  // namespace xenopsy
