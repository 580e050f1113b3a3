#pragma once
// The game's singletons are nodes at the root of the tree, one of each kind, each
// under its own name. A node reaches one through its tree, so a test that builds a
// fresh tree gets fresh singletons and nothing leaks from one world to the next.

#include <cstdio>
#include <cstdlib>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace xenopsy {

// The singleton `T` (named T::NODE_NAME) of the tree. add_singletons makes all of
// them before any screen, so a missing one is a bug in the caller: it is named and
// the run stops there rather than at some later null.
template <typename T>
T& singleton_of(const engine::SceneTree* tree) {
    T* found = tree ? dynamic_cast<T*>(tree->root()->find_child(T::NODE_NAME, false)) : nullptr;
    if (!found) {
        std::fprintf(stderr, "NO %s SINGLETON IN THIS TREE\n", T::NODE_NAME);
        std::abort();
    }
    return *found;
}

}  // namespace xenopsy
