#pragma once
// Where an organ or item lies, as the grading reads the player's choice: still in the
// body (below a node named `Organs`), in the disposition zone, in the observation
// zone, or nowhere that counts.

namespace engine {
class Node;
}

namespace xenopsy {

enum class ObjectPlace { NONE, KEEP, DISPOSITION, OBSERVATION };

ObjectPlace object_place(const engine::Node& object);

}  // namespace xenopsy
