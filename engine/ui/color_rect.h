#pragma once
// A control filled with one colour: backgrounds, dimmers and the fade overlay.

#include "engine/render/canvas.h"
#include "engine/ui/control.h"

namespace engine {

class ColorRect : public Control {
public:
    explicit ColorRect(std::string name = "ColorRect", Color color = WHITE) : Control(std::move(name)), color_(color) {}

    Color get_color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    void draw(Canvas& canvas) override {
        if (color_.a > 0) canvas.draw_rect(Rect2({0, 0}, get_size()), color_);
    }

private:
    Color color_;
};

}  // namespace engine
