#pragma once
// The game's singletons are nodes at the root of the tree, one of each kind, each
// under its own name. A node reaches one through its tree, so a test that builds a
// fresh tree gets fresh singletons and nothing leaks from one world to the next.

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace xenopsy {

// The singleton `T` (named T::NODE_NAME) of the tree, or null when it has none.
template <typename T>
T* find_singleton(const engine::SceneTree* tree) {
    if (!tree) return nullptr;
    return dynamic_cast<T*>(tree->root()->find_child(T::NODE_NAME, false));
}

// The same, seen from any node of the tree; null for a node outside a tree.
template <typename T>
T* find_singleton(const engine::Node* from) {
    return from ? find_singleton<T>(from->tree()) : nullptr;
}

}  // namespace xenopsy
