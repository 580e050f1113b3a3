#include <SDL_image.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "engine/render/material.h"
#include "engine/render/resources.h"
#include "engine/scene2d/canvas_layer.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Clips its children to a rectangle, as a scroll container would.
class ClipBox : public Node2D {
public:
    Rect2 box;
    bool clips_children() const override { return true; }
    Rect2 get_clip_rect() const override { return box; }
};

// Draws the sprite's rectangle in one flat colour: shows the material ran instead.
class FlatMaterial : public Material {
public:
    int draws = 0;
    double last_time = -1;
    void draw(Canvas& canvas, const MaterialDraw& d) override {
        ++draws;
        last_time = d.time;
        canvas.draw_rect(d.dest, get_color("color"));
    }
};

}  // namespace

TEST_F(RenderTest, SpritesLandCentredOrAtTheirCornerInZAndLayerOrder) {
    auto* world = tree.root()->make_child<Node2D>("world");
    sprite(world, solid(100, 100, {1, 0, 0}), {200, 200});  // centred: 150..250
    auto* corner = sprite(world, solid(100, 100, {0, 1, 0}), {400, 200});
    corner->set_centered(false);  // 400..500, 200..300
    // z: the blue one is later in the tree but below.
    auto* over = sprite(world, solid(50, 50, {1, 0, 0}), {600, 600});
    over->set_z_index(1);
    sprite(world, solid(50, 50, {0, 0, 1}), {610, 600});
    // Layers: an interface layer drawn above the world whatever the tree order.
    auto* ui = tree.root()->make_child<CanvasLayer>("ui", 1);
    tree.root()->move_child(ui, 0);
    sprite(ui, solid(40, 40, {0, 1, 0}), {900, 900});
    sprite(world, solid(40, 40, {0, 0, 1}), {900, 900});
    frame();
    EXPECT_EQ(at(151, 151), RED);
    EXPECT_EQ(at(249, 249), RED);
    EXPECT_EQ(at(149, 200), BLACK_PX);
    EXPECT_EQ(at(401, 201), GREEN);
    EXPECT_EQ(at(399, 250), BLACK_PX);
    EXPECT_EQ(at(605, 600), RED);
    EXPECT_EQ(at(630, 600), BLUE);
    EXPECT_EQ(at(900, 900), GREEN);
}

TEST_F(RenderTest, FlipsRegionsAndClips) {
    auto halves = [] { return solid(100, 100, {1, 0, 0}, Color{0, 0, 1}); };
    sprite(tree.root(), halves(), {100, 100});  // 50..150: red then blue
    sprite(tree.root(), halves(), {300, 100})->set_flip_h(true);
    auto* region = sprite(tree.root(), halves(), {500, 100});
    region->set_region_enabled(true);
    region->set_region_rect({50, 0, 50, 100});  // the blue half only, 475..525
    auto* clip = tree.root()->make_child<ClipBox>();
    clip->set_position({700, 50});
    clip->box = {0, 0, 50, 100};
    // 700..800, cut at 750; turned so its bake swaps render targets mid-frame.
    sprite(clip, solid(100, 100, {0, 1, 0}), {50, 50})->set_rotation_degrees(90);
    for (int i = 0; i < 3; ++i) {  // first frame draws with mods, later ones from baked flips
        frame();
        EXPECT_EQ(at(60, 100), RED);
        EXPECT_EQ(at(140, 100), BLUE);
        EXPECT_EQ(at(260, 100), BLUE) << "frame " << i;
        EXPECT_EQ(at(340, 100), RED) << "frame " << i;
        EXPECT_EQ(at(480, 100), BLUE);
        EXPECT_EQ(at(520, 100), BLUE);
        EXPECT_EQ(at(470, 100), BLACK_PX);
        EXPECT_EQ(at(720, 100), GREEN);
        EXPECT_EQ(at(760, 100), BLACK_PX);
    }
    // Both flipped halves and the turned square were baked.
    EXPECT_EQ(renderer->texture_cache().baked_count(), 2u);
}

TEST_F(RenderTest, TintsHeldOverFramesAreBakedAndLookTheSame) {
    auto* s = sprite(tree.root(), solid(64, 64, {1, 1, 1}), {100, 100});
    s->set_modulate({1, 0, 0, 1});
    auto* fading = sprite(tree.root(), solid(64, 64, {0, 0, 1}), {300, 100});
    for (int i = 0; i < 4; ++i) {
        fading->set_modulate({1, 1, 1, 0.5f + 0.1f * i});  // a tween: never the same twice
        frame();
        EXPECT_EQ(at(100, 100), RED) << "frame " << i;
        Rgba f = at(300, 100);
        EXPECT_NEAR(f.b, 255 * (0.5 + 0.1 * i), 2) << "frame " << i;
        EXPECT_EQ(f.r, 0);
    }
    // Only the held tint was baked: the fading sprite kept drawing with mods.
    EXPECT_EQ(renderer->texture_cache().baked_count(), 1u);
}

TEST_F(RenderTest, RotatedScaledAndSkewedSpritesCoverTheirArea) {
    // 200×20 bar turned a quarter: it stands 20 wide and 200 tall.
    auto* bar = sprite(tree.root(), solid(200, 20, {0, 1, 0}), {300, 300});
    bar->set_rotation_degrees(90);
    auto* big = sprite(tree.root(), solid(10, 10, {1, 0, 0}), {600, 300});
    big->set_scale({8, 3});  // 560..640 × 285..315
    auto* skewed = sprite(tree.root(), solid(100, 100, {0, 0, 1}), {900, 300});
    skewed->set_skew(0.3f);
    auto* diamond = sprite(tree.root(), solid(100, 100, {1, 0, 0}), {1200, 300});
    diamond->set_rotation_degrees(45);  // corners reach 70.7 along the axes
    for (int i = 0; i < 3; ++i) {       // live turns first, baked ones after
        frame();
        EXPECT_EQ(at(1265, 300), RED) << "frame " << i;
        EXPECT_EQ(at(1200, 235), RED) << "frame " << i;
        EXPECT_EQ(at(1250, 350), BLACK_PX) << "frame " << i;
        EXPECT_EQ(at(300, 210), GREEN);
        EXPECT_EQ(at(300, 390), GREEN);
        EXPECT_EQ(at(330, 300), BLACK_PX);
        EXPECT_EQ(at(562, 300), RED);
        EXPECT_EQ(at(638, 312), RED);
        EXPECT_EQ(at(600, 320), BLACK_PX);
        EXPECT_EQ(at(900, 300), BLUE);
    }
}

TEST_F(RenderTest, MissingPictureDrawsNothingAndPlayGoesOn) {
    tree.add_service(std::make_unique<Resources>(ContentPaths(XENOPSY_CONTENT_DIR)));
    auto* resources = tree.find_service<Resources>();
    ::testing::internal::CaptureStderr();
    auto missing = resources->load_texture("images/no/such_picture.png");
    auto again = resources->load_texture("images/no/such_picture.png");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(err, "MISSING RESOURCE: images/no/such_picture.png\n");
    auto* s = sprite(tree.root(), missing, {100, 100});
    EXPECT_EQ(s->get_rect(), Rect2{});
    sprite(tree.root(), solid(20, 20, {0, 1, 0}), {300, 300});
    frame();
    frame();
    EXPECT_EQ(at(100, 100), BLACK_PX);
    EXPECT_EQ(at(300, 300), GREEN);
    EXPECT_EQ(tree.frame_count(), 2u);
}

TEST_F(RenderTest, ResourcesPreferSvgAndShareLoads) {
    Resources resources{ContentPaths(XENOPSY_CONTENT_DIR)};
    // Written as .png, found as the SVG of the same stem.
    auto mouse = resources.load_texture("images/cursors/mouse.png");
    ASSERT_TRUE(mouse);
    EXPECT_TRUE(mouse->is_vector());
    EXPECT_EQ(resources.load_texture("images/cursors/mouse.png"), mouse);
}

TEST(Texture, SvgRasterAtScaleTwoHasTwiceThePixelsAndSharperEdges) {
    auto svg = Texture::from_svg_data(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                                      R"(<circle cx="20" cy="15" r="12" fill="#ff0000"/></svg>)");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->size(), (Vec2{40, 30}));
    SDL_Surface* one = svg->raster(Texture::scale_bucket(1));
    SDL_Surface* two = svg->raster(Texture::scale_bucket(2));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->w, 40);
    EXPECT_EQ(two->w, 80);
    EXPECT_EQ(two->h, 60);
    EXPECT_EQ(svg->size(), (Vec2{40, 30}));
    // Buckets are powers of √2 rounded up: a raster is never enlarged on screen.
    EXPECT_EQ(Texture::scale_bucket(1.2f), Texture::scale_bucket(std::sqrt(2.f)));
    EXPECT_GE(Texture::bucket_scale(Texture::scale_bucket(1.2f)), 1.2f);
    // The circle's edge: at scale 2 the soft band is half as wide in circle units.
    auto soft = [](SDL_Surface* s, int row) {
        int n = 0;
        for (int x = 0; x < s->w; ++x) {
            uint8_t a = pixel(s, x, row).a;
            n += a > 0 && a < 255;
        }
        return n;
    };
    EXPECT_LE(soft(two, two->h / 2), 2 * soft(one, one->h / 2));
    EXPECT_EQ(pixel(two, 40, 30), RED);
}

// A picture is rasterised once for the size it is drawn at, the bake of that size
// included, and then lives only as the renderer's upload.
TEST_F(RenderTest, SvgDrawnAtAnOddScaleIsRasterisedOnceAndKeptOnlyAsItsUpload) {
    auto svg = Texture::from_svg_data(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                      R"(<rect x="0" y="0" width="10" height="20" fill="#00ff00"/></svg>)");
    auto* s = sprite(tree.root(), svg, {100, 100});
    s->set_scale({3.3f, 3.3f});  // 67..133; green is the left half 67..100
    const uint64_t renders = Texture::svg_render_count();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(renderer->texture_cache().baked_count(), 1u);
    EXPECT_EQ(Texture::svg_render_count(), renders + 1);
    EXPECT_FALSE(svg->holds_raster(Texture::scale_bucket(3.3f)));
    EXPECT_FALSE(svg->holds_document());
    EXPECT_EQ(at(70, 100), GREEN);
    EXPECT_EQ(at(97, 100), GREEN);
    EXPECT_EQ(at(103, 100), BLACK_PX);
}

TEST_F(RenderTest, SvgDrawnScaledUpIsRasterisedAtThatScale) {
    auto svg = Texture::from_svg_data(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                      R"(<rect x="0" y="0" width="5" height="10" fill="#00ff00"/></svg>)");
    auto* s = sprite(tree.root(), svg, {100, 100});
    s->set_scale({4, 4});  // 80..120; green is the left half 80..100
    frame();
    EXPECT_EQ(at(81, 100), GREEN);
    EXPECT_EQ(at(98, 100), GREEN);
    EXPECT_EQ(at(102, 100), BLACK_PX);
    EXPECT_EQ(s->get_rect().size, (Vec2{10, 10}));
}

TEST_F(RenderTest, MaterialDrawsInsteadOfThePicture) {
    auto material = std::make_shared<FlatMaterial>();
    material->set_shader_parameter("color", Color{0, 0, 1});
    material->set_shader_parameter("progress", 0.25);
    EXPECT_FLOAT_EQ(material->get_float("progress"), 0.25f);
    EXPECT_EQ(material->get_color("progress", BLACK), BLACK);  // wrong type reads the fallback
    EXPECT_FALSE(material->get_shader_parameter("missing"));
    auto* s = sprite(tree.root(), solid(40, 40, {1, 0, 0}), {100, 100});
    s->material = material;
    frame();
    EXPECT_EQ(at(100, 100), BLUE);
    EXPECT_EQ(material->draws, 1);
    EXPECT_DOUBLE_EQ(material->last_time, tree.time_seconds());
}

TEST_F(RenderTest, ChangedPixelsAreUploadedAgain) {
    auto texture = solid(20, 20, {1, 0, 0});
    sprite(tree.root(), texture, {100, 100});
    frame();
    EXPECT_EQ(at(100, 100), RED);
    SDL_FillRect(texture->surface(), nullptr, SDL_MapRGBA(texture->surface()->format, 0, 255, 0, 255));
    texture->mark_changed();
    frame();
    EXPECT_EQ(at(100, 100), GREEN);
}

TEST_F(RenderTest, RegionPictureHoldsTheWorldOnly) {
    sprite(tree.root(), solid(20, 20, {1, 0, 0}), {510, 310});  // 500..520
    auto* ui = tree.root()->make_child<CanvasLayer>("ui", 1);
    sprite(ui, solid(400, 400, {0, 1, 0}), {500, 300});
    auto picture = renderer->render_region(tree, {500, 300, 100, 50});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Vec2{100, 50}));
    EXPECT_EQ(pixel(picture->surface(), 5, 5), RED);
    EXPECT_EQ(pixel(picture->surface(), 30, 5), BLACK_PX);
    // A run nobody looks at makes no picture, and one that is looked at again does.
    renderer->set_unseen(true);
    EXPECT_FALSE(renderer->render_region(tree, {500, 300, 100, 50}));
    renderer->set_unseen(false);
    EXPECT_TRUE(renderer->render_region(tree, {500, 300, 100, 50}));
}

TEST_F(RenderTest, ScreenshotIsAFullSizePng) {
    sprite(tree.root(), solid(20, 20, {0, 0, 1}), {10, 10});
    frame();
    auto file = std::filesystem::temp_directory_path() / "xenopsy_screenshot_test.png";
    ASSERT_TRUE(renderer->screenshot(file.string()));
    SurfacePtr png(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 1920);
    EXPECT_EQ(png->h, 1080);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(pixel(rgba.get(), 10, 10), BLUE);
    std::filesystem::remove(file);
}

TEST(Renderer, LetterboxFitsTheCanvasAndMapsWindowPoints) {
    struct Case {
        int w, h;
        Rect2 box;
    } cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {1280, 800, {0, 40, 1280, 720}},     // 16:10: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}},  // ultra-wide: bars at the sides
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const Case& c : cases) {
        EXPECT_EQ(Renderer::letterbox(c.w, c.h), c.box) << c.w << "x" << c.h;
        auto window = Renderer::create_window("test", c.w, c.h);
        ASSERT_TRUE(window);
        Vec2 corner = window->window_to_canvas(c.box.position.x, c.box.position.y);
        Vec2 far = window->window_to_canvas(c.box.end().x, c.box.end().y);
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 0, 1e-3);
        EXPECT_NEAR(far.x, 1920, 1e-3);
        EXPECT_NEAR(far.y, 1080, 1e-3);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Renderer, WindowCanvasKeepsClipsAcrossBakes) {
    // In a window the canvas is a target texture: a bake switching targets must not lose the clip.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SceneTree tree;
        auto renderer = Renderer::create_window("test", 1280, 720);
        ASSERT_TRUE(renderer);
        auto* clip = tree.root()->make_child<ClipBox>();
        clip->set_position({700, 50});
        clip->box = {0, 0, 50, 100};
        auto* s = clip->make_child<Sprite2D>();
        s->set_texture(solid(100, 100, {0, 1, 0}));
        s->set_position({50, 50});
        s->set_rotation_degrees(90);
        for (int i = 0; i < 3; ++i) {
            tree.step_fixed_frame();
            renderer->render(tree);
            renderer->present();
            SurfacePtr frame = renderer->capture();
            ASSERT_TRUE(frame);
            EXPECT_EQ(pixel(frame.get(), 720, 100), GREEN) << "frame " << i;
            EXPECT_EQ(pixel(frame.get(), 760, 100), BLACK_PX) << "frame " << i;
        }
        EXPECT_EQ(renderer->texture_cache().baked_count(), 1u);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Texture, SurfacesOfAnyFormatBecomeRgbaPixelsWithTheSameColours) {
    // Pictures from files arrive in whatever format the decoder chose.
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(argb);
    SDL_FillRect(argb, nullptr, SDL_MapRGBA(argb->format, 10, 200, 30, 255));
    auto texture = Texture::from_surface(argb);  // takes the surface and converts it
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), (Vec2{4, 2}));
    SDL_Surface* pixels = texture->surface();
    ASSERT_EQ(pixels->format->format, SDL_PIXELFORMAT_RGBA32);
    uint8_t r, g, b, a;
    SDL_GetRGBA(static_cast<uint32_t*>(pixels->pixels)[0], pixels->format, &r, &g, &b, &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{10, 200, 30, 255}));
}

TEST_F(RenderTest, HeldLooksAreBakedForAllOnScreenWhateverTheirSum) {
    // 300 turned sprites hold more pixels than any fixed budget of a few screens.
    constexpr int SPRITES = 300;
    auto texture = solid(256, 256, {0, 1, 0});
    std::vector<Sprite2D*> shown, later;
    for (int i = 0; i < 2 * SPRITES; ++i) {
        Sprite2D* s = sprite(tree.root(), texture, {float(100 + i % 17 * 100), float(100 + i / 17 % 9 * 100)});
        s->set_rotation_degrees(1 + 0.01f * float(i));
        s->set_visible(i < SPRITES);
        (i < SPRITES ? shown : later).push_back(s);
    }
    for (int i = 0; i < 3; ++i) frame();
    const GpuTextureCache& cache = renderer->texture_cache();
    EXPECT_EQ(cache.baked_count(), size_t(SPRITES));
    EXPECT_GT(cache.baked_pixels(), int64_t(16) << 20);
    // Another screen of as many: the bakes off the screen make room for it.
    for (Sprite2D* s : shown) s->set_visible(false);
    for (Sprite2D* s : later) s->set_visible(true);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_GE(cache.baked_count(), size_t(SPRITES));
    EXPECT_LE(cache.baked_pixels(), cache.bake_budget());
}

TEST_F(RenderTest, UploadsKeepToTheBudgetDroppingTheLeastRecentlyDrawn) {
    // Four 100×100 pictures of 40,000 bytes each, a budget of two and a half of them.
    GpuTextureCache& cache = renderer->texture_cache();
    cache.set_resident_budget(100'000);
    std::vector<Sprite2D*> shown;
    const Color colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        shown.push_back(sprite(tree.root(), solid(100, 100, colours[i]), {float(100 + 200 * i), 100}));
        shown.back()->set_visible(i < 2);
    }
    frame();
    EXPECT_EQ(cache.resident_bytes(), 80'000);
    // The first pair leaves the screen, the second comes: only what this frame drew stays.
    shown[0]->set_visible(false);
    shown[1]->set_visible(false);
    shown[2]->set_visible(true);
    frame();
    EXPECT_EQ(cache.resident_bytes(), 80'000) << "one of the pair that left goes";
    shown[3]->set_visible(true);
    frame();
    EXPECT_EQ(cache.resident_bytes(), 80'000);
    // A frame that needs more than the budget still gets all of it, and a picture
    // dropped earlier is uploaded again with its own pixels.
    for (Sprite2D* s : shown) s->set_visible(true);
    frame();
    EXPECT_EQ(cache.resident_bytes(), 160'000);
    EXPECT_EQ(at(100, 100), RED);
    // Pictures not drawn for long go even within the budget.
    cache.set_resident_budget(int64_t(1) << 30);
    for (Sprite2D* s : shown) s->set_visible(false);
    for (uint64_t i = 0; i <= GpuTextureCache::UPLOAD_IDLE_FRAMES; ++i) frame();
    EXPECT_EQ(cache.resident_bytes(), 0);
}
