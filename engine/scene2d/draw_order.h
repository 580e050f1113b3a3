#pragma once
// The order in which canvas items draw: by layer, then z, then tree order. Input
// picking walks the same list backwards, so what is drawn on top is hit first.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneTree;
class CanvasItem;

struct DrawEntry {
    CanvasItem* item;
    int layer;
    int z;
    Transform2D transform;  // global
    Color modulate;         // inherited modulate including self modulate
    // Innermost clip of clipping ancestors, on the canvas (axis-aligned box); none when size is 0.
    Rect2 clip;
    bool clipped = false;
};

// Visible items only: a hidden item hides its subtree.
std::vector<DrawEntry> collect_draw_order(SceneTree& tree);

}  // namespace engine
