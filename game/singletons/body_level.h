#pragma once
// What the body on the table needs from the day's level screen (Global.LEVEL): on top
// of what the bench tools need of it (the armed tool, the computer), the item tray and the height the insides views
// rest at, the level's case, and the tools a click on the body calls. The level screen
// offers it; a test offers its own.

#include "engine/core/math.h"
#include "game/records/data_enums.h"
#include "game/singletons/tool_level.h"

namespace engine {
class Area2D;
class Node;
class Node2D;
}  // namespace engine

namespace xenopsy {

struct BodyParams;
struct CaseParams;
class DamageMark;
class Insides;

class BodyLevel : public ToolLevel {
public:
    // The level screen of `from`'s tree when it offers this, else null.
    static BodyLevel* of(const engine::Node* from);

    // --- the level's state
    // `tool` is the armed one (`active_tool`).
    bool is_active(DataEnums::TOOLS tool) const { return get_active_tool() == int(tool); }
    // The item tray, whose children are its position markers.
    virtual engine::Node2D* get_item_tray() const = 0;
    // The box one of its markers holds a loose limb in.
    virtual engine::Vec2 get_item_slot_size() const = 0;
    // The height of the `InsidesPosition` marker.
    virtual float get_insides_rest_height() const = 0;
    // The current level's `case` from the content, null for none.
    virtual const CaseParams* get_level_case() const = 0;
    // The record of the body on the table.
    virtual const BodyParams* get_current_body() const = 0;

    // --- the tools, as a click on the body calls them
    virtual void set_insides_opened(bool opened) = 0;
    virtual void autopsy_scan(Insides& view) = 0;
    virtual void damage_scan(const BodyParams* body, engine::Node& object) = 0;
    virtual void pick_object(engine::Area2D& area) = 0;
    virtual void drop_object(engine::Area2D& area) = 0;
    virtual void cleanning_start(DamageMark& mark) = 0;
    virtual void cleaning_stop(DamageMark& mark) = 0;
    // The extraction tool, to tell its scan area from the others'.
    virtual const engine::Node* get_extraction_tool() const = 0;

protected:
    BodyLevel() = default;
    ~BodyLevel() = default;
};

}  // namespace xenopsy
