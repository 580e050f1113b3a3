#pragma once
// Something swaying in a draught: the sprite drawn in horizontal strips, each pushed
// sideways by a sine that is nothing at the bottom row and strongest at the top, so
// the picture bends as if rooted at its base. No pixels are rewritten: the strips are
// plain 1:1 blits of the sprite's picture at its drawn size, one per run of rows
// pushed by the same whole number of pixels.
//
// Parameters: "speed" (sways per second), "strength" (the top's swing, in widths of
// the sprite), "offset" (phase, in sways, to set neighbours apart), "detail" (waves
// along the height), "height_offset" (the share of the height, from the bottom, that
// stays still).

#include "engine/render/material.h"

namespace engine {

class WindMaterial : public Material {
public:
    WindMaterial();
    void draw(Canvas& canvas, const MaterialDraw& draw) override;

private:
    // Sideways shift, in the sprite's width, of the row at `height` (0 bottom, 1 top) at `time`.
    float sway(float height, double time) const;
};

}  // namespace engine
