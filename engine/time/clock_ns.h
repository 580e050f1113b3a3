#pragma once
// Seconds as the game clock counts them: whole nanoseconds, so that frame deltas sum
// exactly and countdowns end on the frame they should.

#include <cmath>
#include <cstdint>

#include "engine/core/scene_tree.h"

namespace engine {

inline int64_t seconds_to_ns(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * SceneTree::NS_PER_SECOND));
}
inline double ns_to_seconds(int64_t ns) { return double(ns) / SceneTree::NS_PER_SECOND; }

}  // namespace engine
