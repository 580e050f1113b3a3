#pragma once
// A fingerprint of what a tree shows and where: every node's name and place in the
// tree, every canvas item's global transform, visibility, modulate and z, every
// control's size and text, and the game clock. Two runs that should be the same
// compare their fingerprints after each step instead of storing whole frames.

#include <cstdint>

namespace engine {

class SceneTree;

uint64_t hash_tree_state(SceneTree& tree);

}  // namespace engine
