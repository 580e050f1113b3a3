#pragma once
// What screen layouts share: the canvas they cover, and how far from it a place may lie.

#include "engine/content/content_reader.h"
#include "engine/core/math.h"

namespace xenopsy {

// The whole canvas, for screens and overlays that cover it.
engine::Vec2 canvas_size();

// Places and sizes of a screen layout: a few canvases either way, never a wild number.
inline constexpr engine::Limits<float> SCREEN_PLACE{-8000, 8000};

}  // namespace xenopsy
