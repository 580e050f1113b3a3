#pragma once
// What the bench tools need from the day's level screen (Global.LEVEL): the computer
// and whether it is open, the level's `is_tool` / `active_tool` flags they set when a
// move ends, the desk's other pieces and the answers. The level screen offers it; a
// test offers its own.

#include "game/records/data_enums.h"

namespace engine {
class CanvasItem;
class Node;
}  // namespace engine

namespace xenopsy {

class ComputerLink;
class LevelManager;

class ToolLevel {
public:
    static constexpr int NO_TOOL = -1;

    // The level screen of `from`'s tree when it offers this, else null.
    static ToolLevel* of(const engine::Node* from);

    virtual bool is_computer_open() const = 0;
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

protected:
    ToolLevel() = default;
    ~ToolLevel() = default;
};

}  // namespace xenopsy
