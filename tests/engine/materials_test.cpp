/*
 * Renders small scenes with effect materials and checks the pixels that come out, then tests the
 * material factory and the cache of derived pictures by themselves. A rendering test puts a sprite
 * with a material into the fixture's tree, draws with frame() and reads the result back, so a
 * change of parameter or clock needs another frame() before it can be seen. Many checks count
 * pixels in a region against a limit, since the effects vary from pixel to pixel. Sprites are
 * centred on their position, and the regions follow from that.
 */
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/render/materials/derived_pictures.h"
#include "engine/render/materials/hologram_material.h"
#include "engine/render/materials/make_material.h"
#include "engine/render/materials/outline_material.h"
#include "engine/render/materials/teleport_material.h"
#include "engine/render/materials/wind_material.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class MaterialTest : public RenderTest {
protected:
    // A sprite at `position` wearing a fresh material of that name.
    Sprite2D* wearing(const char* name, std::shared_ptr<Texture> texture, Vec2 position,
                      const nlohmann::json& parameters = nlohmann::json::object()) {
        auto* s = sprite(tree.root(), std::move(texture), position);
        s->material = make_material(name, parameters);
        return s;
    }
    // Calls `fn(x, y, pixel)` over a rectangle of the last frame.
    void each(Rect2 r, const std::function<void(int, int, Rgba)>& fn) const {
        // The end is exclusive: {450, 240, 100, 120} visits x 450 to 549 and y 240 to 359, which
        // is 12000 pixels.
        for (int y = int(r.position.y); y < int(r.end().y); ++y)
            for (int x = int(r.position.x); x < int(r.end().x); ++x) fn(x, y, at(x, y));
    }
    int count(Rect2 r, const std::function<bool(Rgba)>& test) const {
        int n = 0;
        each(r, [&](int, int, Rgba p) { n += test(p) ? 1 : 0; });
        return n;
    }
    static bool dark(Rgba p) { return p.r < 8 && p.g < 8 && p.b < 8; }
};

TEST_F(MaterialTest, HologramIsTranslucentCyanAndFlickersWithTheClock) {
    // One over the black background, one over a red card to show what shines through.
    wearing("hologram", solid(100, 100, {1, 1, 1}), {200, 200});
    auto* card = tree.root()->make_child<Sprite2D>();
    card->set_texture(solid(140, 140, {1, 0, 0}));
    card->set_position({500, 200});
    wearing("hologram", solid(100, 100, {1, 1, 1}), {500, 200});
    // The regions stay 10 pixels inside the 100 by 100 sprites to keep clear of their edges. Each
    // holds 6400 pixels, so the limit of 6000 asks for about 94 percent.
    const Rect2 over_black{160, 160, 80, 80}, over_red{460, 160, 80, 80};

    frame();
    int cyan = count(over_black, [](Rgba p) { return p.g > p.r + 30 && p.b > p.r + 30; });
    EXPECT_GT(cyan, 6000) << "most of it cyan";
    // Translucent: never the white it was, and the red card shows through.
    EXPECT_EQ(count(over_black, [](Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }), 0);
    EXPECT_GT(count(over_red, [](Rgba p) { return p.r > 100 && p.g > 20; }), 6000);
    // Scanlines: neighbouring rows differ in brightness.
    EXPECT_NE(at(200, 200).g, at(200, 202).g);

    auto brightness = [&] {
        long sum = 0;
        each(over_black, [&](int, int, Rgba p) { sum += p.r + p.g + p.b; });
        return sum;
    };
    long first = brightness();
    tree.advance(0.5);
    frame();
    EXPECT_NE(brightness(), first) << "the look moves with the game clock";
}

TEST_F(MaterialTest, TeleportGoesFromWholeToNothingTopFirst) {
    auto halves = [] { return solid(100, 120, {1, 0, 0}, Color{0, 0, 1}); };
    sprite(tree.root(), halves(), {200, 300});  // the plain picture to compare with
    auto* beamed = wearing("teleport", halves(), {500, 300});
    const Rect2 plain{150, 240, 100, 120}, teleported{450, 240, 100, 120};

    frame();
    // At the starting progress the effect must leave the picture untouched. The twins stand 300
    // pixels apart, hence x + 300. ASSERT leaves the lambda, not the test, so the remaining pixels
    // are still compared.
    each(plain, [&](int x, int y, Rgba p) { ASSERT_EQ(at(x + 300, y), p) << x << "," << y; });

    beamed->material->set_shader_parameter("progress", 0.5f);
    frame();
    auto sprite_left = [&](Rect2 r) { return count(r, [](Rgba p) { return p == RED || p == BLUE; }); };
    int left = sprite_left(teleported);
    // Of 12000 pixels, between 10 and 90 percent must keep their plain colour at half progress.
    EXPECT_GT(left, 1200);
    EXPECT_LT(left, 10800);
    EXPECT_LT(sprite_left({450, 240, 100, 30}), sprite_left({450, 330, 100, 30})) << "the top goes first";
    // The glowing edge and the beam are bright where the sprite had no such colour.
    EXPECT_GT(count(teleported, [](Rgba p) { return p.g > 150; }), 100);

    beamed->material->set_shader_parameter("progress", 1.f);
    frame();
    // Grown by 40, the region reaches from x = 410 to 590, which catches stray glow yet stays
    // clear of the plain sprite, ending at 250.
    EXPECT_EQ(count(teleported.grow(40), [](Rgba p) { return !dark(p); }), 0);
}

TEST_F(MaterialTest, OutlineGlowsJustOutsideTheSilhouetteAtAnyScale) {
    const nlohmann::json green{{"color", "00ff00"}, {"width", 3}};
    wearing("outline", solid(60, 60, {1, 0, 0}), {200, 200}, green);                     // 170..230
    // The width is in the picture's own pixels and scales along: 3 becomes 6 on screen, so the
    // line runs from 534 to 540. The point 536 checked below would miss an unscaled line.
    wearing("outline", solid(60, 60, {1, 0, 0}), {600, 200}, green)->set_scale({2, 2});  // 540..660
    wearing("outline", solid(60, 60, {1, 0, 0, 0.5f}), {200, 500}, green);               // see-through: no line inside
    for (int i = 0; i < 2; ++i) {  // the mask is made on the first frame, then reused
        frame();
        EXPECT_EQ(at(200, 200), RED) << "the sprite is drawn over its outline";
        for (auto [x, y] : {std::pair{168, 200}, {231, 200}, {200, 168}, {200, 231}, {536, 200}, {663, 200}}) {
            Rgba p = at(x, y);
            EXPECT_TRUE(p.g > 200 && p.r < 50) << x << "," << y << " frame " << i;
        }
        for (auto [x, y] : {std::pair{150, 200}, {200, 250}, {160, 160}, {515, 200}})
            EXPECT_TRUE(dark(at(x, y))) << x << "," << y;
        // The half-transparent sprite would let a line beneath it show as green; zero green in the
        // middle means the outline stays outside the silhouette.
        EXPECT_EQ(at(200, 500).g, 0);
        EXPECT_GT(at(168, 500).g, 200);
    }
}

TEST_F(MaterialTest, WindSwaysTheTopAndLeavesTheBottomRooted) {
    wearing("wind", solid(100, 200, {1, 1, 1}), {300, 300}, {{"strength", 0.1}});  // 250..350, 200..400
    auto left_edge = [&](int y) {
        for (int x = 200; x < 400; ++x)
            if (!dark(at(x, y))) return x;
        return -1;
    };
    int top_swing = 0, bottom_swing = 0;
    for (int i = 0; i < 8; ++i) {
        frame();
        // The sway may be near rest at one moment, so the largest shift over eight frames, 0.2
        // seconds apart, is kept. Rows 201 and 399 lie just inside the top and bottom of the
        // sprite.
        top_swing = std::max(top_swing, std::abs(left_edge(201) - 250));
        bottom_swing = std::max(bottom_swing, std::abs(left_edge(399) - 250));
        tree.advance(0.2);
    }
    EXPECT_GE(top_swing, 5);
    EXPECT_LE(bottom_swing, 1);
}

TEST_F(MaterialTest, SpritesLargerThanAnEffectWorksAtKeepTheirSize) {
    auto* wide = wearing("hologram", solid(100, 4, {1, 1, 1}), {2500, 540});
    // The height is 4 * 10 = 40, so rows 520 to 560 are covered: y = 540 must be lit far to the
    // left and right, and y = 570 dark.
    wide->set_scale({50, 10});  // 0..5000 across, past the largest side an effect works at
    frame();
    EXPECT_FALSE(dark(at(100, 540)));
    EXPECT_FALSE(dark(at(1900, 540)));
    EXPECT_TRUE(dark(at(100, 570)));
}

TEST_F(MaterialTest, MaterialOnAMissingPictureDrawsNothing) {
    for (const char* name : {"hologram", "teleport", "outline", "wind"}) {
        auto* s = wearing(name, nullptr, {300, 300}, {{"progress", 0.5}});
        frame();
        EXPECT_EQ(count({0, 0, 600, 600}, [](Rgba p) { return !dark(p); }), 0) << name;
        // Straight to the material, as a sprite that lost its picture would.
        s->material->draw(*renderer, {nullptr, {0, 0, 100, 100}, {}, {}, WHITE, 0});
        s->queue_free();
    }
}

TEST(MakeMaterial, NamesParametersAndFaults) {
    struct Case {
        const char* name;
        const std::type_info& type;
    };
    for (const Case& c : {Case{"hologram", typeid(HologramMaterial)}, Case{"teleport", typeid(TeleportMaterial)},
                          Case{"outline", typeid(OutlineMaterial)}, Case{"wind", typeid(WindMaterial)}}) {
        auto m = make_material(c.name);
        ASSERT_TRUE(m) << c.name;
        EXPECT_EQ(typeid(*m), c.type) << c.name;
    }
    // Defaults are readable (tweens start from them), content values replace them.
    EXPECT_FLOAT_EQ(make_material("teleport")->get_float("beam_size", -1), 0.1f);
    auto holo = make_material("hologram", {{"speed", 0.11}, {"alpha", 0.4}, {"color1", "43c9fe"}, {"drift", {1, 2}}});
    EXPECT_FLOAT_EQ(holo->get_float("speed"), 0.11f);
    EXPECT_FLOAT_EQ(holo->get_float("alpha"), 0.4f);
    EXPECT_EQ(holo->get_color("color1"), *Color::from_hex("43c9fe"));
    EXPECT_EQ(holo->get_vec2("drift"), (Vec2{1, 2}));
    holo->set_shader_parameter("alpha", 0.25);
    EXPECT_FLOAT_EQ(holo->get_float("alpha"), 0.25f);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(make_material("plasma"));
    // One good and two bad parameters: the bad ones are reported and skipped, and the material is
    // still made.
    auto outline = make_material("outline", {{"width", 2}, {"color", "not a colour"}, {"glow", true}});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("UNKNOWN MATERIAL: plasma"), std::string::npos);
    EXPECT_NE(err.find("BAD MATERIAL PARAMETER: outline.color"), std::string::npos);
    EXPECT_NE(err.find("BAD MATERIAL PARAMETER: outline.glow"), std::string::npos);
    ASSERT_TRUE(outline);
    // BLACK is the fallback for a missing colour, so getting WHITE shows that the default itself
    // is still there.
    EXPECT_EQ(outline->get_color("color", BLACK), WHITE) << "a bad value leaves the default";
}

TEST_F(MaterialTest, DerivedPicturesBelongToTheTreeDrawn) {
    // A test's fresh tree starts from nothing another tree derived.
    wearing("outline", solid(40, 40, {1, 1, 1}), {300, 300}, {{"width", 3}});
    frame();
    EXPECT_GT(DerivedPictures::of(tree).size(), 0u);
    // The outline above stored its mask in the first tree's cache; a second tree gets a cache of
    // its own.
    SceneTree fresh;
    EXPECT_EQ(DerivedPictures::of(fresh).size(), 0u);
}

TEST(DerivedPictures, SharedUntilTheSourceDiesOrTheBudgetRunsOut) {
    // The budget is 1200 bytes, and one picture takes 10 * 10 * 4 = 400.
    DerivedPictures cache(3 * 10 * 10 * 4);  // three 10×10 pictures
    // Counts the calls of make and so tells a hit from a miss: a repeat leaves it at 1, another
    // key raises it to 2, and changed pixels under the first key raise it to 3.
    int made = 0;
    auto make = [&] {
        ++made;
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32));
    };
    auto source = solid(4, 4, WHITE);
    auto first = cache.get(source, "mask", make);
    EXPECT_EQ(cache.get(source, "mask", make), first);
    EXPECT_EQ(made, 1);
    EXPECT_NE(cache.get(source, "other", make), first);
    // New pixels in the source: a new picture.
    source->mark_changed();
    cache.get(source, "mask", make);
    EXPECT_EQ(made, 3);
    // Over budget: the least recently used goes.
    cache.get(nullptr, "noise", make);
    EXPECT_EQ(cache.size(), 3u);
    cache.get(source, "other", make);
    EXPECT_EQ(made, 5) << "the oldest was dropped";
    // The source dies: its pictures go with the next insertion.
    source.reset();
    // The cache must not keep the source alive, or the reset would not end it. Afterwards noise
    // and beam remain: pictures without a source have none to die with.
    cache.get(nullptr, "beam", make);
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
