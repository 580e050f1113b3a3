#pragma once
// A window onto a taller child: the child keeps the container's width and its own
// minimum height, and scrolls vertically by the mouse wheel (anywhere over the
// container, even over a child that takes clicks), by dragging the bar, or by
// setting the offset. What lies outside is clipped.

#include "engine/ui/container.h"

namespace engine {

class ScrollContainer : public Container {
public:
    static constexpr float WHEEL_STEP = 80;
    static constexpr float BAR_WIDTH = 12;

    explicit ScrollContainer(std::string name = "ScrollContainer");

    // --- offset, kept between 0 and get_max_scroll()
    void set_v_scroll(float offset);
    float get_v_scroll() const { return offset_; }
    float get_max_scroll() const;
    // Content height less the visible height, above zero when a bar shows.
    bool is_scrollable() const { return get_max_scroll() > 0; }
    Signal<float> scrolled;

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;
    void input(InputEvent& event) override;
    void gui_input(InputEvent& event) override;

protected:
    void arrange() override;

private:
    Control* content() const;
    Rect2 bar_rect() const;
    Rect2 grabber_rect() const;
    bool owns_pointer(Vec2 point) const;

    float offset_ = 0;
    bool dragging_bar_ = false;
    float drag_from_y_ = 0, drag_from_offset_ = 0;
};

}  // namespace engine
