#pragma once
// What every material starts from: the sprite's picture at exactly the size it lands
// on the canvas, mirrored as the sprite is. Effects work on those pixels and draw the
// result 1:1, which keeps the software renderer on its unscaled blit.

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

// The sprite's on-canvas pixel size and a destination (local units) that lands on
// exactly that many whole pixels.
struct PixelFit {
    int w = 0, h = 0;
    Vec2 scale;  // pixels of the effect per local unit, along x and y
    Rect2 dest;
    // Local units of `pixels` canvas pixels, along x and y.
    Vec2 to_local(Vec2 pixels) const { return {pixels.x / scale.x, pixels.y / scale.y}; }
};

// Largest side a material works at; beyond it the effect is drawn scaled.
inline constexpr int MAX_MATERIAL_SIDE = 4096;

// False when nothing would show (no texture, empty region, zero scale).
bool fit_pixels(const MaterialDraw& draw, PixelFit& fit);

// The sprite's region of its texture at fit.w×fit.h with its flips (shared through the
// canvas' derived pictures; null without them).
std::shared_ptr<Texture> sprite_pixels(Canvas& canvas, const MaterialDraw& draw, const PixelFit& fit);

// A cache key part naming the sprite's look: region, size and flips.
std::string look_key(const MaterialDraw& draw, const PixelFit& fit);

}  // namespace engine
