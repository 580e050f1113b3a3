#pragma once
// A harness with a screen control to build interface controls on, and a canvas
// that records what controls draw.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/control.h"

namespace engine::testing {

// Keeps every texture draw, with its destination moved onto the canvas.
class RecordingCanvas : public Canvas {
public:
    struct Draw {
        std::shared_ptr<Texture> texture;
        Rect2 dest;
    };
    std::vector<Draw> draws;

    void draw_texture(const std::shared_ptr<Texture>& texture, Rect2 dest, const DrawTextureOptions&) override {
        draws.push_back({texture, {transform().xform(dest.position), dest.size}});
    }
    void draw_rect(Rect2, Color, bool, float) override {}
    void draw_rects(const std::vector<Rect2>&, Color) override {}
    void draw_line(Vec2, Vec2, Color, float) override {}
    void draw_polygon(const std::vector<Vec2>&, Color) override {}
    void draw_polyline(const std::vector<Vec2>&, Color, float, bool) override {}
    void draw_circle(Vec2, float, Color, bool, float) override {}
    void draw_mesh(const std::shared_ptr<Texture>&, const std::vector<MeshVertex>&, const std::vector<int>&,
                   BlendMode) override {}
    void fade_view(float) override {}
    void push_clip(Rect2) override {}
    void pop_clip() override {}
};

class UiTest : public ::testing::Test {
protected:
    UiTest() { screen = h.root()->make_child<Control>("Screen"); }

    template <typename T, typename... A>
    T* make(A&&... args) {
        return screen->make_child<T>(std::forward<A>(args)...);
    }
    // Ends the frame: deferred layouts run.
    void settle() { h.frame(); }
    // What `control` draws now, at the game clock's time.
    static std::vector<RecordingCanvas::Draw> drawn(Control& control, double time = 0) {
        RecordingCanvas canvas;
        canvas.set_time(time);
        canvas.set_item_state(control.get_global_transform(), WHITE);
        control.draw(canvas);
        return canvas.draws;
    }

    Harness h;
    Control* screen;
};

}  // namespace engine::testing
