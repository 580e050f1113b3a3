// A showcase of what the engine draws: sprites of several sizes, turned, scaled,
// tinted, mirrored and cut from a sheet, on the world and on an interface layer.
#include <cmath>

#include "app/demos/demos.h"
#include "app/demos/engine_demo_boards.h"
#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/sprite2d.h"

namespace app {

using namespace engine;

namespace {

// Turns at a steady rate.
class Spinner : public Sprite2D {
public:
    float degrees_per_second = 45;
    void process(double delta) override {
        set_rotation_degrees(get_rotation_degrees() + float(delta) * degrees_per_second);
    }
};

// Steps through equal frames laid side by side in its texture.
class SheetPlayer : public Sprite2D {
public:
    int frames = 4;
    double seconds_per_frame = 0.18;
    void process(double /*delta*/) override {
        int frame = int(get_tree()->time_seconds() / seconds_per_frame) % frames;
        float w = get_texture() ? get_texture()->size().x / frames : 0;
        set_region_rect({w * frame, 0, w, get_region_rect().size.y});
    }
};

// Breathes its alpha: a modulate that changes every frame.
class Pulse : public Sprite2D {
public:
    void process(double /*delta*/) override {
        float a = 0.55f + 0.45f * float(std::sin(get_tree()->time_seconds() * 3));
        set_modulate({1, 1, 1, a});
    }
};

template <typename T = Sprite2D>
T* place(Node* parent, const std::shared_ptr<Texture>& texture, Vec2 position, float scale = 1) {
    auto* s = parent->make_child<T>();
    s->set_texture(texture);
    s->set_position(position);
    s->set_scale({scale, scale});
    return s;
}

}  // namespace

void build_engine_demo(SceneTree& tree) {
    auto* resources = tree.find_service<Resources>();
    auto load = [&](const char* path) { return resources->load_texture(path); };
    auto specimen = load("images/demo/specimen.png"), jar = load("images/demo/jar.png");
    auto arrow = load("images/demo/arrow.png"), sheet = load("images/demo/sheet.png");
    auto tile = load("images/demo/tile.png");

    auto* back = tree.root()->make_child<CanvasLayer>("Backdrop", -1);
    place(back, load("images/demo/backdrop.png"), {960, 540});

    // The sprite showcase takes the upper left; the boards share the rest.
    auto* world = tree.root()->make_child<Node2D>("World");
    world->set_position({0, 40});
    world->set_scale({0.55f, 0.55f});
    add_easing_board(tree.root(), {{1080, 160}, {820, 900}});
    add_material_board(tree.root(), {{0, 590}, {1060, 180}});
    add_area_board(tree.root(), {{0, 760}, {1060, 320}});
    // Sizes: one vector picture rasterised at each scale it is drawn at.
    float x = 140;
    for (float scale : {0.25f, 0.5f, 0.75f, 1.f, 1.4f}) {
        place(world, specimen, {x, 330}, scale);
        x += 256 * scale * 0.5f + 150;
    }
    // Turns: fixed angles, and one that keeps turning.
    for (int i = 0; i < 5; ++i) place(world, arrow, {180 + i * 150.f, 610})->set_rotation_degrees(i * 45.f);
    place<Spinner>(world, jar, {960, 620}, 0.8f);
    // Mirrors: plain, flipped across, flipped upside down, both.
    for (int i = 0; i < 4; ++i) {
        auto* s = place(world, arrow, {1180 + i * 170.f, 610});
        s->set_flip_h(i & 1);
        s->set_flip_v(i & 2);
    }
    // Tints held still (baked once), and one breathing (drawn with mods).
    const Color tints[] = {{1, 0.45f, 0.45f}, {0.5f, 1, 0.55f}, {0.45f, 0.8f, 1}, {1, 1, 1, 0.45f}};
    for (int i = 0; i < 4; ++i) place(world, jar, {170 + i * 170.f, 880}, 0.8f)->set_modulate(tints[i]);
    place<Pulse>(world, jar, {850, 880}, 0.8f);
    // Regions: the whole sheet, one frame of it, and the sheet played as an animation.
    place(world, sheet, {1220, 880});
    auto* frame = place(world, sheet, {1520, 880}, 1.5f);
    frame->set_region_enabled(true);
    frame->set_region_rect({192, 0, 96, 96});
    auto* player = place<SheetPlayer>(world, sheet, {1720, 880}, 1.5f);
    player->set_region_enabled(true);
    player->set_region_rect({0, 0, 96, 96});
    // Skew and the non-centred corner anchor, in the corner.
    auto* skewed = place(world, tile, {1760, 300}, 2);
    skewed->set_skew(0.35f);
    auto* cornered = place(world, tile, {1560, 240});
    cornered->set_centered(false);
    cornered->set_z_index(1);
    place(world, tile, {1600, 280})->set_modulate({1, 0.85f, 0.4f});

    // The interface layer: drawn over the world whatever the tree order.
    auto* ui = tree.root()->make_child<CanvasLayer>("Interface", 1);
    auto* strip = place(ui, load("images/demo/panel.png"), {0, 0});
    strip->set_centered(false);
    for (int i = 0; i < 6; ++i) place(ui, tile, {1500 + i * 64.f, 54}, 0.75f);
}

}  // namespace app
