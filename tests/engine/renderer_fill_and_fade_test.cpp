// Cheap paths that must look exactly like the plain ones: opaque fills without
// blending, the screen fade as a darkening of the shown frame, and panels drawn as
// rectangles and corner pieces.
#include <cmath>
#include <vector>

#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/panel.h"
#include "engine/ui/screen_fade.h"
#include "engine/ui/ui_overlay.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct Fill {
    Rect2 rect;
    Color color;
};

// Opaque and translucent fills at whole and fractional places, overlapping.
const std::vector<Fill> FILLS = {
    {{0, 0, 1920, 1080}, Color::rgba8(20, 30, 40)},
    {{100, 100, 400, 300}, Color::rgba8(200, 10, 90)},
    {{300.5f, 250.25f, 301.5f, 120.75f}, Color::rgba8(10, 220, 60)},
    {{250, 200, 500, 200}, Color::rgba8(255, 255, 255, 128)},
    {{420.7f, 180.2f, 90.6f, 400.9f}, Color::rgba8(90, 80, 250)},
};

// The same fills blended one by one into a bare SDL software canvas.
SurfacePtr blended_fills() {
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas.get());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const Fill& f : FILLS) {
        SDL_SetRenderDrawColor(r, f.color.r8(), f.color.g8(), f.color.b8(), f.color.a8());
        SDL_FRect rect{f.rect.position.x, f.rect.position.y, f.rect.size.x, f.rect.size.y};
        SDL_RenderFillRectF(r, &rect);
    }
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
    return SurfacePtr(SDL_ConvertSurfaceFormat(canvas.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// How many pixels of the two frames differ by more than `tolerance` in a colour
// (the canvas's own alpha is never shown, and SDL's polygons leave it at 253).
int differing(SDL_Surface* a, SDL_Surface* b, int tolerance = 0, bool with_alpha = true) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Rgba p = pixel(a, x, y), q = pixel(b, x, y);
            int d = std::max(
                {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), with_alpha ? std::abs(p.a - q.a) : 0});
            n += d > tolerance;
        }
    return n;
}

// The largest colour difference of the two frames, each averaged over 5×5 pixels.
int blurred_difference(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 2; y + 2 < a->h; ++y)
        for (int x = 2; x + 2 < a->w; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    Rgba p = pixel(a, x + dx, y + dy), q = pixel(b, x + dx, y + dy);
                    sum[0] += p.r - q.r, sum[1] += p.g - q.g, sum[2] += p.b - q.b;
                }
            for (int s : sum) worst = std::max(worst, std::abs(s) / 25);
        }
    return worst;
}

}  // namespace

TEST_F(RenderTest, OpaqueFillsGiveThePixelsOfBlendedOnes) {
    for (const Fill& f : FILLS) {
        auto* rect = tree.root()->make_child<ColorRect>("Fill", f.color);
        rect->set_rect(f.rect);
    }
    frame();
    SurfacePtr reference = blended_fills();
    EXPECT_EQ(differing(pixels.get(), reference.get()), 0);
}

TEST_F(RenderTest, ScreenFadeDarkensEverythingAboveItsLayerButNotRegionPictures) {
    auto* world = tree.root()->make_child<ColorRect>("World", Color::rgba8(200, 100, 50));
    world->set_rect({0, 0, 1920, 1080});
    // A tooltip's place: the interface layer over every screen.
    auto* tip = UiOverlay::of(tree).make_child<ColorRect>("Tip", WHITE);
    tip->set_rect({100, 100, 50, 20});
    auto* layer = tree.root()->make_child<CanvasLayer>("Loading", 100);
    auto* fade = layer->make_child<ScreenFade>();

    const struct {
        float alpha;
        Rgba world, tip;
    } cases[] = {{0, {200, 100, 50, 255}, {255, 255, 255, 255}},
                 {0.5f, {100, 50, 25, 255}, {128, 128, 128, 255}},
                 {1, BLACK_PX, BLACK_PX}};
    for (const auto& c : cases) {
        fade->set_modulate(Color(1, 1, 1, c.alpha));
        frame();
        Rgba w = at(900, 700), t = at(120, 110);
        EXPECT_NEAR(w.r, c.world.r, 1) << c.alpha;
        EXPECT_NEAR(w.g, c.world.g, 1) << c.alpha;
        EXPECT_NEAR(t.r, c.tip.r, 1) << c.alpha;
        EXPECT_NEAR(t.b, c.tip.b, 1) << c.alpha;
    }
    // Still dark: the world's picture knows nothing of the fade, and the next frame is dark again.
    auto picture = renderer->render_region(tree, {0, 0, 64, 64});
    ASSERT_TRUE(picture);
    EXPECT_EQ(pixel(picture->surface(), 10, 10), (Rgba{200, 100, 50, 255}));
    frame();
    EXPECT_EQ(at(120, 110), BLACK_PX);
}

// A fading picture is drawn from a copy with its alpha scaled, not through SDL's mods: it must
// look as the modded blit does, and the copy must go once the fade is over.
TEST_F(RenderTest, FadingPictureLooksAsModdedAndItsCopyGoesAfterTheFade) {
    auto picture = solid(300, 200, Color::rgba8(200, 40, 90, 200), Color::rgba8(10, 250, 30));
    Sprite2D* s = sprite(tree.root(), picture, {400, 300});
    renderer->set_clear_color(Color::rgba8(30, 60, 120));
    frame();
    const int64_t plain = renderer->texture_cache().resident_bytes();
    for (int alpha : {1, 77, 128, 254}) {
        s->set_modulate({1, 1, 1, alpha / 255.f});
        frame();
        for (Vec2 p : {Vec2{300, 250}, Vec2{500, 350}}) {
            const bool left = p.x < 400;
            const int src_a = ((left ? 200 : 255) * alpha) / 255;
            const int src[3] = {left ? 200 : 10, left ? 40 : 250, left ? 90 : 30}, dst[3] = {30, 60, 120};
            Rgba got = at(int(p.x), int(p.y));
            const int seen[3] = {got.r, got.g, got.b};
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(seen[c], (src[c] * src_a + dst[c] * (255 - src_a)) / 255, 2)
                    << "alpha " << alpha << " channel " << c << (left ? " left" : " right");
        }
    }
    EXPECT_GT(renderer->texture_cache().resident_bytes(), plain);
    s->set_modulate(WHITE);
    frame();
    frame();
    EXPECT_EQ(renderer->texture_cache().resident_bytes(), plain);
}

TEST(Renderer, WindowShowsTheFadeOnItsOneCopy) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SceneTree tree;
        auto renderer = Renderer::create_window("test", 1920, 1080);
        ASSERT_TRUE(renderer);
        tree.root()->make_child<ColorRect>("World", Color::rgba8(200, 100, 50))->set_rect({0, 0, 1920, 1080});
        tree.root()->make_child<ScreenFade>()->set_modulate(Color(1, 1, 1, 0.75f));
        tree.step_fixed_frame();
        renderer->render(tree);
        renderer->present();
        SDL_Surface* shown = SDL_GetWindowSurface(renderer->window());
        ASSERT_TRUE(shown);
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGBA32, 0));
        Rgba p = pixel(rgba.get(), 960, 540);
        EXPECT_NEAR(p.r, 50, 1);
        EXPECT_NEAR(p.g, 25, 1);
        EXPECT_NEAR(p.b, 12, 1);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// A rounded rectangle as one polygon: the shape style boxes are drawn to look like.
std::vector<Vec2> rounded_outline(Rect2 r, float radius) {
    radius = std::clamp(radius, 0.f, std::min(r.size.x, r.size.y) / 2);
    int steps = std::clamp(int(radius / 2), 3, 12);
    Vec2 centres[4] = {{r.position.x + radius, r.position.y + radius},
                       {r.end().x - radius, r.position.y + radius},
                       {r.end().x - radius, r.end().y - radius},
                       {r.position.x + radius, r.end().y - radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            float a = float(PI) * (1 + corner * 0.5f + 0.5f * float(i) / float(steps));
            points.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    return points;
}

// Draws a style box as whole polygons: shadow rings, border shape, inside.
class PolygonPanel : public Control {
public:
    StyleBox style;
    void draw(Canvas& canvas) override {
        Rect2 box({0, 0}, get_size());
        int rings = std::clamp(int(style.shadow_size / 2), 1, 4);
        for (int i = rings; i >= 1; --i) {
            float grow = style.shadow_size * float(i) / float(rings);
            Rect2 r = box.grow(grow);
            r.position += style.shadow_offset;
            canvas.draw_polygon(rounded_outline(r, style.corner_radius + grow),
                                style.shadow_color.with_alpha(style.shadow_color.a / float(rings + 1)));
        }
        float b = style.border.left;
        canvas.draw_polygon(rounded_outline(box, style.corner_radius), style.border_color);
        canvas.draw_polygon(rounded_outline(box.grow(-b), style.corner_radius - b), style.bg_color);
    }
};

}  // namespace

TEST(StyleBox, PanelsLookLikeTheirWholePolygons) {
    StyleBox style;
    style.bg_color = Color::rgba8(12, 22, 34);
    style.border = Sides::all(2);
    style.corner_radius = 10;
    style.shadow_color = Color(0, 0, 0, 0.6f);
    style.shadow_size = 8;
    style.shadow_offset = {3, 4};
    const StyleBox translucent_border = [&] {
        StyleBox s = style;
        s.border_color = Color::rgba8(90, 200, 210, 160);
        return s;
    }();
    style.border_color = Color::rgba8(90, 200, 210);
    const Rect2 places[] = {{40, 40, 300, 200}, {400.5f, 60.25f, 250, 90}, {700, 40, 24, 300}};
    for (const StyleBox& s : {style, translucent_border}) {
        SurfacePtr frames[2];
        for (int way = 0; way < 2; ++way) {
            SceneTree tree;
            auto renderer = Renderer::create_headless();
            renderer->set_clear_color(Color::rgba8(60, 60, 70));
            for (Rect2 place : places) {
                if (way == 0) {
                    auto* p = tree.root()->make_child<Panel>();
                    p->set_style(s);
                    p->set_rect(place);
                } else {
                    auto* p = tree.root()->make_child<PolygonPanel>();
                    p->style = s;
                    p->set_rect(place);
                }
            }
            tree.step_fixed_frame();
            renderer->render(tree);
            frames[way] = renderer->capture();
        }
        // Corner arcs may run a pixel apart (rows of spans against SDL's generous
        // triangles): seen through a 5×5 blur nothing differs by more than such an edge
        // does, where a missing or doubled piece would differ by its whole colour.
        EXPECT_LT(blurred_difference(frames[0].get(), frames[1].get()), 60);
        EXPECT_LT(differing(frames[0].get(), frames[1].get(), 3, false), 1000);
    }
}
