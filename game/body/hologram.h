#pragma once
// The hologram treatment: a fresh hologram material with the content's parameters on
// an image. It marks what is missing from the body and what cannot be taken from it.

namespace engine {
class Sprite2D;
}

namespace xenopsy {

struct TableObjectLook;

void give_hologram(engine::Sprite2D& image, const TableObjectLook& look);
// True when the image carries a hologram material.
bool is_hologram(const engine::Sprite2D& image);

}  // namespace xenopsy
