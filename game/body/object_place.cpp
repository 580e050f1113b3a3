/*
 * Finds where an object lies from the names of its ancestors, leaving out the object's own name.
 * The checks run in order, so an object below both "Organs" and "Disposition" counts as KEEP.
 */
#include "game/body/object_place.h"

#include <string_view>

#include "engine/core/node.h"

namespace xenopsy {

namespace {

bool below(const engine::Node& object, std::string_view name) {
    for (const engine::Node* node = object.get_parent(); node; node = node->get_parent())
        if (node->get_name() == name) return true;
    return false;
}

}  // namespace

ObjectPlace object_place(const engine::Node& object) {
    if (below(object, "Organs")) return ObjectPlace::KEEP;
    if (below(object, "Disposition")) return ObjectPlace::DISPOSITION;
    if (below(object, "Observation")) return ObjectPlace::OBSERVATION;
    return ObjectPlace::NONE;
}

}  // namespace xenopsy
