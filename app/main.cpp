#include <cstdio>

#include "engine/core/scene_tree.h"

int main() {
    engine::SceneTree tree;
    tree.advance(1.0);
    std::printf("xenopsy: engine core only\n");
    return 0;
}
