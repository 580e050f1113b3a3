#pragma once
// Shows what a tool points at: a line of light around the sprite's silhouette, with
// a soft halo outside it, drawn under the sprite. The line is a mask in its colour,
// made once per texture, size, width and colour from the distance to the silhouette
// and shared by every outline of that look.
//
// Parameters: "color" (the line), "width" (the line's width in the sprite's units).

#include "engine/render/material.h"

namespace engine {

class OutlineMaterial : public Material {
public:
    OutlineMaterial();
    void draw(Canvas& canvas, const MaterialDraw& draw) override;
};

}  // namespace engine
