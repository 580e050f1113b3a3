#pragma once
// A test node that runs an action from its process hook on one chosen frame, to act
// in the middle of the tree's walk as game code would.

#include <functional>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

struct OnFrame : engine::Node {
    uint64_t frame;
    std::function<void()> fn;
    OnFrame(uint64_t f, std::function<void()> action) : frame(f), fn(std::move(action)) {}
    void process(double) override {
        if (get_tree()->frame_count() == frame) fn();
    }
};
