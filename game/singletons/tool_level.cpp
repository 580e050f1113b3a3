/*
 * Finds the current level through Global's LEVEL; null outside a tree or when LEVEL offers no
 * ToolLevel.
 */
#include "game/singletons/tool_level.h"

#include "game/singletons/global.h"

namespace xenopsy {

ToolLevel* ToolLevel::of(const engine::Node* from) {
    if (!from || !from->get_tree()) return nullptr;
    return dynamic_cast<ToolLevel*>(Global::of(*from).LEVEL.get());
}

}  // namespace xenopsy
