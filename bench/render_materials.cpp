// Frame cost of 500 sprites carrying materials (hologram, teleport on the move,
// outline, wind, and some plain) at 1920×1080 in the software renderer, against a
// bare SDL loop drawing the same pictures plainly, and the ratio of the two.
// With --sheet=<file.png> it instead writes a picture of each material side by side.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench_report.h"
#include "engine/core/scene_tree.h"
#include "engine/render/materials/make_material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite2d.h"

using namespace engine;

namespace {

// Split evenly by the i % 5 in Scene's constructor: 100 sprites for each of the five entries of
// MATERIALS, the plain one included.
constexpr int SPRITES = 500;
// Placed::texture indexes this array and Scene::textures alike, since the textures are pushed in
// this order; the bare loop reads the drawn size back from here.
constexpr int SIZES[] = {32, 64, 128, 256};
// The positions matter as much as the names: BM_RendererMaterials picks the teleports by index 2,
// BM_Large takes the index as its argument, and the sheet colours column 3 differently. The empty
// name at 0 means no material is made.
constexpr const char* MATERIALS[] = {"", "hologram", "teleport", "outline", "wind"};

struct Placed {
    int texture;
    Vec2 position;
    int material;  // index into MATERIALS
};

std::shared_ptr<Texture> specimen() { return Texture::from_svg_file(XENOPSY_CONTENT_DIR "/images/demo/specimen.svg"); }

// Both benchmarks build their own Scene, and the fixed seed gives them the same sprites in the
// same places, which the ratio depends on.
struct Scene {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Placed> sprites;

    Scene() {
        auto svg = specimen();
        // Each picture is rasterised at its final pixel size, so neither side has to scale a
        // sprite while it is being timed.
        for (int size : SIZES)
            textures.push_back(Texture::from_surface(svg->render_region_at({{}, svg->size()}, size, size).release()));
        Random random(7);
        for (int i = 0; i < SPRITES; ++i) {
            int t = int(random.range_int(0, 9));
            // Small pictures are made more common than large ones: a draw of 0 to 3 becomes index
            // 0 (32 px), 4 to 6 index 1, 7 or 8 index 2, and 9 index 3 (256 px).
            t = t < 4 ? 0 : t < 7 ? 1 : t < 9 ? 2 : 3;
            Vec2 at{float(random.range_float(0, 1920)), float(random.range_float(0, 1080))};
            sprites.push_back({t, at, i % 5});
        }
    }
};

void BM_RendererMaterials(benchmark::State& state) {
    Scene scene;
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    std::vector<Material*> teleports;
    for (const Placed& p : scene.sprites) {
        auto* s = tree.root()->make_child<Sprite2D>();
        s->set_texture(scene.textures[p.texture]);
        s->set_position(p.position);
        if (p.material > 0) s->material = make_material(MATERIALS[p.material]);
        // Bare pointers into materials held by the sprites; they stay good because the tree
        // outlives the loop and no sprite's material is replaced.
        if (p.material == 2) teleports.push_back(s->material.get());
    }
    // Uploads and outline masks are made on the first frames.
    for (int i = 0; i < 3; ++i) renderer->render(tree);
    // Drives a 60-frame cycle: frame 0 gives progress 0.05, frame 30 gives 0.5, frame 59 gives
    // 0.935, then it starts again, so it never reaches 0 or 1.
    int frame = 0;
    for (auto _ : state) {
        // Every teleport mid-flight and every hologram moving: the costliest frame.
        float progress = 0.05f + 0.9f * float(frame++ % 60) / 60.f;
        for (Material* m : teleports) m->set_shader_parameter("progress", progress);
        // Stepping is inside the timed loop, so the tree's own work for a frame counts towards our
        // side of the ratio.
        tree.step_fixed_frame();
        renderer->render(tree);
        renderer->present();
    }
}

void BM_BareSdlSameTextures(benchmark::State& state) {
    Scene scene;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    std::vector<SDL_Texture*> textures;
    for (auto& t : scene.textures) textures.push_back(SDL_CreateTextureFromSurface(renderer, t->surface()));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Placed& p : scene.sprites) {
            int size = SIZES[p.texture];
            // A sprite's position is its centre, so the corner lies half a size back: at x = 100 a
            // 64 px picture starts at 68.
            SDL_Rect dest{int(p.position.x) - size / 2, int(p.position.y) - size / 2, size, size};
            SDL_RenderCopy(renderer, textures[p.texture], nullptr, &dest);
        }
        // SDL may queue draw calls, so the flush makes the copies happen inside the iteration that
        // is being timed.
        SDL_RenderFlush(renderer);
    }
    // Textures belong to the renderer and the renderer draws into the canvas, hence this order of
    // release.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

// One look on a few 512² sprites, to set against the per-sprite figures measured
// when the effects were chosen; kind 0 is the plain sprite, -1 an empty frame.
constexpr int LARGE_SPRITES = 8;

void BM_Large(benchmark::State& state) {
    int kind = int(state.range(0));
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    auto svg = specimen();
    auto texture = Texture::from_surface(svg->render_region_at({{}, svg->size()}, 512, 512).release());
    std::vector<Material*> materials;
    for (int i = 0; i < (kind < 0 ? 0 : LARGE_SPRITES); ++i) {
        auto* s = tree.root()->make_child<Sprite2D>();
        s->set_texture(texture);
        // Centres run from 300 to 1560, so the 512 px pictures overlap but span 44 to 1816 and
        // none is cut off by the screen's edge.
        s->set_position({300.f + 180.f * float(i), 540});
        if (kind > 0) materials.push_back((s->material = make_material(MATERIALS[kind])).get());
    }
    int frame = 0;
    for (auto _ : state) {
        float progress = 0.05f + 0.9f * float(frame++ % 60) / 60.f;
        for (Material* m : materials) m->set_shader_parameter("progress", progress);
        tree.step_fixed_frame();
        renderer->render(tree);
    }
}

BENCHMARK(BM_RendererMaterials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlSameTextures)->Unit(benchmark::kMillisecond);
// Registers the kinds -1 to 4 as "BM_Large/-1" to "BM_Large/4", the names main looks up
// afterwards.
BENCHMARK(BM_Large)->DenseRange(-1, 4)->Unit(benchmark::kMillisecond);

// Each picture plain, then as hologram, teleport halfway, outline and wind, one row
// per picture scaled to its cell, with a spark burst at the end; 1:1 on a dark backdrop.
int write_sheet(const char* path) {
    constexpr float CELL = 240;
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    if (!renderer) return 1;
    renderer->set_clear_color(Color::rgba8(0x24, 0x2a, 0x30));
    const char* pictures[] = {"/images/demo/specimen.svg", "/images/limbs/arm_1.svg", "/images/organs/cordex.svg"};
    for (int r = 0; r < 3; ++r) {
        auto texture = Texture::from_svg_file(std::string(XENOPSY_CONTENT_DIR) + pictures[r]);
        if (!texture) return 1;
        // Fits the longer side to 85% of the cell, 204 px: a 400×200 picture gets scale 0.51 and
        // is drawn 204×102.
        float scale = 0.85f * CELL / std::max(texture->size().x, texture->size().y);
        for (int i = 0; i < 5; ++i) {
            auto* s = tree.root()->make_child<Sprite2D>();
            s->set_texture(texture);
            s->set_scale({scale, scale});
            s->set_position({CELL * (float(i) + 0.5f), CELL * (float(r) + 0.5f)});
            if (i == 0) continue;
            // The same parameter list goes to every kind of material; just the colour depends on
            // the column, yellow for the outline and pale blue for the others.
            s->material = make_material(
                MATERIALS[i],
                {{"progress", 0.45}, {"color", i == 3 ? "ffe066" : "6fe8ff"}, {"width", 3}, {"strength", 0.12}});
        }
    }
    // The burst has the sixth column to itself, which is why the region rendered below is six
    // cells wide for five columns of pictures.
    auto* sparks = tree.root()->make_child<Particles2D>();
    sparks->set_position({CELL * 5.5f, CELL * 1.8f});
    sparks->amount = 40, sparks->lifetime = 1.2, sparks->one_shot = true, sparks->explosiveness = 1;
    sparks->direction = {0, -1}, sparks->spread = 50, sparks->initial_velocity_min = 150;
    sparks->initial_velocity_max = 420, sparks->gravity = {0, 500}, sparks->scale_start = 1.2f,
    sparks->scale_end = 0.3f;
    sparks->color_start = Color::hex("fff2a8"), sparks->color_end = Color::hex("ff602000");
    sparks->blend = BlendMode::Add;
    sparks->set_emitting(true);
    // Stops the burst a third of the way through its 1.2 s lifetime, while the sparks are spread
    // out and still alive.
    tree.advance(0.4);
    auto picture = renderer->render_region(tree, {0, 0, CELL * 6, CELL * 3});
    // The result becomes the exit code of the program: 0 only when the region was rendered and the
    // PNG was written.
    return picture && IMG_SavePNG(picture->surface(), path) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The first --sheet argument wins and returns before any benchmark runs; 8 is the length of
    // "--sheet=", so what follows it is the path.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--sheet=", 8) == 0) return write_sheet(argv[i] + 8);
    bench::RatioReporter reporter;
    int code =
        bench::run(argc, argv,
                   {{"Materials (bare draws them plain)", "BM_RendererMaterials", "BM_BareSdlSameTextures"}}, reporter);
    // The empty frame is the baseline taken off each figure: 20 ms against an empty 4 ms gives 2
    // ms for each of the 8 sprites. If a filter left the baseline out, the loop below doesn't run,
    // and a kind that was left out is skipped.
    auto empty = reporter.ms.find("BM_Large/-1");
    for (int kind = 0; kind < 5 && empty != reporter.ms.end(); ++kind) {
        auto large = reporter.ms.find("BM_Large/" + std::to_string(kind));
        if (large != reporter.ms.end())
            std::printf("One 512x512 sprite, %s: %.2f ms\n", kind ? MATERIALS[kind] : "plain",
                        (large->second - empty->second) / LARGE_SPRITES);
    }
    return code;
}
