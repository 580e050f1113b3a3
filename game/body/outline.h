#pragma once
// The outline a tool pointing at a limb, organ or item shows: a sprite of the
// object's picture through a fresh outline material, the object's child at position 1.

namespace engine {
class Area2D;
class Node;
class Node2D;
class Sprite2D;
}  // namespace engine

namespace xenopsy {

inline constexpr const char* OUTLINE_NAME = "Outline";

void show_outline(engine::Node2D& object, const engine::Sprite2D& image);
void hide_outline(engine::Node2D& object);
// The member of "tools" owning `area` when it is a tool's "ScanArea", else null.
const engine::Node* scanning_tool_of(const engine::Area2D* area);

}  // namespace xenopsy
