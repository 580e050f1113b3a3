#pragma once
// Children left to right at their minimum sizes, going on to a new line when the
// next one would not fit (HFlowContainer), each line at the start, centre or end of
// the width. Its minimum height is what its lines need at its current width.

#include <optional>

#include "engine/ui/container.h"

namespace engine {

class HFlowContainer : public Container {
public:
    explicit HFlowContainer(std::string name = "HFlowContainer") : Container(std::move(name)) {}

    void set_separation(int h, int v);
    // Where each line sits across the width.
    void set_alignment(BoxAlignment a);
    BoxAlignment get_alignment() const { return alignment_; }

    Vec2 get_minimum_size() const override;

protected:
    void arrange() override;

private:
    // Places every child (when `apply`) and returns the height of all lines.
    float flow(bool apply) const;
    Vec2 separation() const;

    std::optional<Vec2> separation_;
    BoxAlignment alignment_ = BoxAlignment::Begin;
    float flowed_height_ = 0;
};

}  // namespace engine
