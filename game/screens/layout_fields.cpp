/*
 * Gives the renderer's fixed canvas size as a float vector.
 */
#include "game/screens/layout_fields.h"

#include "engine/render/renderer.h"

namespace xenopsy {

engine::Vec2 canvas_size() { return {float(engine::Renderer::WIDTH), float(engine::Renderer::HEIGHT)}; }

}  // namespace xenopsy
