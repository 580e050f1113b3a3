/*
 * Finds the current level through the globals, giving null without globals or a BodyLevel.
 */
#include "game/body/body_level.h"

#include "game/singletons/global.h"

namespace xenopsy {

BodyLevel* BodyLevel::of(const engine::Node* from) {
    auto* global = Global::of(from);
    return global ? dynamic_cast<BodyLevel*>(global->LEVEL.get()) : nullptr;
}

}  // namespace xenopsy
