// The same frame from the software renderer and from an accelerated one: pictures,
// tints and turns, materials, text, panels, the fade and region pictures must look
// the same. An accelerated renderer is made on SDL's offscreen video driver (GL
// through EGL); without one the test is skipped.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/materials/make_material.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/screen_fade.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

void build(SceneTree& tree) {
    auto specimen = Texture::from_svg_file(XENOPSY_CONTENT_DIR "/images/demo/specimen.svg");
    const struct {
        Vec2 at;
        float degrees;
        Color tint;
        const char* material;
    } sprites[] = {{{200, 200}, 0, WHITE, ""},
                   {{500, 200}, 30, WHITE, ""},
                   {{800, 200}, 0, Color(0.5f, 1, 0.8f, 0.7f), ""},
                   {{1100, 200}, 0, WHITE, "hologram"},
                   {{1400, 200}, 0, WHITE, "outline"}};
    for (const auto& s : sprites) {
        auto* sprite = tree.root()->make_child<Sprite2D>();
        sprite->set_texture(specimen);
        sprite->set_position(s.at);
        sprite->set_rotation_degrees(s.degrees);
        sprite->set_modulate(s.tint);
        if (*s.material) sprite->material = make_material(s.material);
    }
    auto* panel = tree.root()->make_child<Panel>();
    StyleBox style;
    style.bg_color = Color::rgba8(12, 22, 34);
    style.border = Sides::all(2);
    style.border_color = Color::rgba8(70, 190, 200);
    style.corner_radius = 12;
    style.shadow_color = Color(0, 0, 0, 0.6f);
    style.shadow_size = 8;
    panel->set_style(style);
    panel->set_rect({100, 500, 700, 300});
    auto* label = panel->make_child<Label>("Text", "Specimen 12: blunt trauma, 4 of 5 organs");
    label->set_font_size(28);
    label->set_position({20, 20});
    tree.root()->make_child<ScreenFade>()->set_modulate(Color(1, 1, 1, 0.25f));
}

struct Frame {
    SurfacePtr shown, region;
};

Frame draw(Renderer& renderer) {
    SceneTree tree;
    build(tree);
    for (int i = 0; i < 3; ++i) {
        tree.step_fixed_frame();
        renderer.render(tree);
    }
    auto region = renderer.render_region(tree, {100, 100, 800, 300});
    return {renderer.capture(), region ? SurfacePtr(SDL_DuplicateSurface(region->surface())) : nullptr};
}

// Share of pixels whose colour differs by more than `tolerance` in a channel.
double differing(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    long n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Rgba p = pixel(a, x, y), q = pixel(b, x, y);
            n += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > tolerance;
        }
    return double(n) / (double(a->w) * a->h);
}

}  // namespace

TEST(RendererKinds, AcceleratedFramesLookLikeSoftwareOnes) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa's GL leaks at unload, past where LeakSanitizer can name the library.
    GTEST_SKIP() << "GL drivers are not checked under AddressSanitizer";
#endif
    auto software = Renderer::create_headless();
    ASSERT_TRUE(software);
    Frame expected = draw(*software);
    software.reset();

    if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    {
        auto accelerated =
            Renderer::create_window("test", Renderer::WIDTH, Renderer::HEIGHT, Renderer::Kind::Accelerated);
        if (!accelerated) {
            SDL_VideoQuit();
            GTEST_SKIP() << "no accelerated renderer here";
        }
        EXPECT_EQ(accelerated->description().find("software"), std::string::npos) << accelerated->description();
        Frame got = draw(*accelerated);
        ASSERT_TRUE(got.shown && got.region && expected.region);
        // Edges are rasterised a little differently; pictures, colours and the fade are not.
        EXPECT_LT(differing(expected.shown.get(), got.shown.get(), 24), 0.003) << accelerated->description();
        EXPECT_LT(differing(expected.shown.get(), got.shown.get(), 4), 0.02) << accelerated->description();
        // The turned picture may land a pixel apart in the smaller region picture.
        EXPECT_LT(differing(expected.region.get(), got.region.get(), 24), 0.015);
    }
    SDL_VideoQuit();
}
