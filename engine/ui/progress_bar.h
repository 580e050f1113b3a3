#pragma once
// A bar filled from the left in proportion to its value.

#include "engine/ui/range.h"

namespace engine {

class ProgressBar : public Range {
public:
    explicit ProgressBar(std::string name = "ProgressBar") : Range(std::move(name)) {
        set_mouse_filter(MouseFilter::Ignore);
    }

    Vec2 get_minimum_size() const override { return {32, 16}; }
    void draw(Canvas& canvas) override;
};

}  // namespace engine
