/*
 * Reaches the computer through the level that ToolLevel::of() finds, passing on null without one.
 */
#include "game/singletons/computer_link.h"

#include "game/singletons/tool_level.h"

namespace xenopsy {

ComputerLink* ComputerLink::of(const engine::Node* from) {
    ToolLevel* level = ToolLevel::of(from);
    return level ? level->get_computer_link() : nullptr;
}

}  // namespace xenopsy
