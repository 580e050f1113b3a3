#include "engine/task/waits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"

namespace engine {

namespace {
// Rounded down: a frame end a fraction of a nanosecond short of the exact time still counts.
int64_t seconds_to_ns(double seconds) {
    constexpr double MAX_SECONDS = 1e9;  // about 31 years; keeps the deadline from overflowing
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::floor(std::min(seconds, MAX_SECONDS) * double(SceneTree::NS_PER_SECOND)));
}
}  // namespace

WaitAwaiter::WaitAwaiter(double seconds) : duration_ns_(seconds_to_ns(seconds)) {}

void WaitAwaiter::parked(const SceneTree* tree) {
    if (tree) arm(*tree);
}

// A wait parked outside the tree starts counting at its first poll.
bool WaitAwaiter::ready(const SceneTree& tree) {
    if (!armed_) arm(tree);
    return tree.time_ns() >= deadline_ns_;
}

void WaitAwaiter::arm(const SceneTree& tree) {
    deadline_ns_ = tree.time_ns() + duration_ns_;
    armed_ = true;
}

void NextFrameAwaiter::parked(const SceneTree* tree) {
    if (!tree) return;
    frame_ = tree->frame_count();
    armed_ = true;
}

bool NextFrameAwaiter::ready(const SceneTree& tree) { return !armed_ || tree.frame_count() > frame_; }

}  // namespace engine
