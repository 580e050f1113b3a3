#pragma once
// Boards of the engine showcase, each filling the canvas rectangle it is given.

#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace app {

// One dot per easing curve (in, out, in-out), moving along its rail in a loop.
void add_easing_board(engine::Node* parent, engine::Rect2 area);
// Areas of each shape that light up under the pointer and when a sweeping area overlaps them.
void add_area_board(engine::Node* parent, engine::Rect2 area);

// The four materials on one picture each, and a spark emitter bursting now and then.
void add_material_board(engine::Node* parent, engine::Rect2 area);

}  // namespace app
