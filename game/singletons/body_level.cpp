/*
 * Finds the level screen through Global and hands it back only if it implements BodyLevel.
 */
#include "game/singletons/body_level.h"

#include "game/singletons/global.h"

namespace xenopsy {

BodyLevel* BodyLevel::of(const engine::Node* from) {
    if (!from || !from->get_tree()) return nullptr;
    return dynamic_cast<BodyLevel*>(Global::of(*from).LEVEL.get());
}

}  // namespace xenopsy
