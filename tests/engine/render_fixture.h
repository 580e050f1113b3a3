/*
 * A test fills the tree, calls frame() and reads colours with at(), which looks into the last
 * capture, so frame() has to come first. The tree is stepped before it is drawn, so changes made
 * by that step are already in the pixels.
 */
#pragma once
// A headless renderer and tree with helpers to make solid pictures and read pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"

namespace engine::testing {

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages. The casts matter
// because a uint8_t would be streamed as a character.
inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// A w×h texture filled with one colour; `right` colours the right half when given.
inline std::shared_ptr<Texture> solid(int w, int h, Color left, std::optional<Color> right = {}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // An odd width gives the right side the spare column: at w = 5, columns 2 to 4 are
            // right.
            Color c = (right && x >= w / 2) ? *right : left;
            // Rows are stepped by pitch, which SDL may make larger than w * 4.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r8(), p[1] = c.g8(), p[2] = c.b8(), p[3] = c.a8();
        }
    return Texture::from_surface(s);
}

// Expects four bytes a pixel in RGBA order and a point inside the surface; other formats must be
// converted first.
inline Rgba pixel(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, BLACK_PX{0, 0, 0, 255};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::create_headless();
        ASSERT_TRUE(renderer);
    }
    // Renders a frame and keeps its pixels for `at`.
    void frame() {
        tree.step_fixed_frame();
        renderer->render(tree);
        pixels = renderer->capture();
        ASSERT_TRUE(pixels);
    }
    Rgba at(int x, int y) const { return pixel(pixels.get(), x, y); }
    Sprite2D* sprite(Node* parent, std::shared_ptr<Texture> texture, Vec2 position) {
        auto* s = parent->make_child<Sprite2D>();
        s->set_texture(std::move(texture));
        s->set_position(position);
        return s;
    }

    // Members are destroyed in reverse order, so the renderer goes before the tree it has drawn.
    SceneTree tree;
    std::unique_ptr<Renderer> renderer;
    SurfacePtr pixels;
};

}  // namespace engine::testing
