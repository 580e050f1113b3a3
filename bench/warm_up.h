#pragma once
// A renderer's first frames rasterise, bake and upload what the tree shows; the bare
// loops load their pictures before they run, so ours are drawn a few times first.

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"

namespace bench {

inline void warm_up(engine::Renderer& renderer, engine::SceneTree& tree) {
    for (int frame = 0; frame < 5; ++frame) {
        renderer.render(tree);
        renderer.present();
    }
}

}  // namespace bench
