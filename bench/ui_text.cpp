// Per-frame cost of a text-heavy screen once its pictures are cached: 200 labels
// in a grid and a rich text with bobbing glyphs, stepped and drawn by the software
// renderer at 1920×1080. Beside it: the same screen with every label changing its
// text each frame (the cost a still screen avoids), and the rich text alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/text_textures.h"

using namespace engine;

namespace {

constexpr int LABELS = 200;
constexpr const char* RICH =
    "[center][b]Autopsy report[/b][/center]\n[color=yellow]Cause:[/color] [u]blunt trauma[/u]\n"
    "[wave]The specimen is still warm and its organs are all in place.[/wave]";

struct Screen {
    SceneTree tree;
    std::unique_ptr<Renderer> renderer = Renderer::create_headless();
    std::vector<Label*> labels;

    explicit Screen(bool with_labels) {
        auto* root = tree.root()->make_child<Control>("Screen");
        if (with_labels) {
            auto* grid = root->make_child<GridContainer>("Grid", 8);
            grid->set_rect({20, 20, 1880, 700});
            for (int i = 0; i < LABELS; ++i) {
                auto* l = grid->make_child<Label>("L", "Organ " + std::to_string(i));
                l->set_font_size(24);
                labels.push_back(l);
            }
        }
        auto* rich = root->make_child<RichTextLabel>("Rich", RICH);
        rich->set_rect({20, 760, 1880, 300});
        frame();  // lays out and fills the caches
    }
    void frame() {
        tree.step_fixed_frame();
        renderer->render(tree);
        renderer->present();
    }
};

void BM_CachedTextScreen(benchmark::State& state) {
    Screen screen(true);
    uint64_t made = TextTextures::of(screen.tree).made();
    for (auto _ : state) screen.frame();
    state.counters["pictures_made"] = double(TextTextures::of(screen.tree).made() - made);
}
BENCHMARK(BM_CachedTextScreen)->Unit(benchmark::kMillisecond);

void BM_TextScreenChangingEveryFrame(benchmark::State& state) {
    Screen screen(true);
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (size_t i = 0; i < screen.labels.size(); ++i) screen.labels[i]->set_text(std::to_string(n * 1000 + int(i)));
        screen.frame();
    }
}
BENCHMARK(BM_TextScreenChangingEveryFrame)->Unit(benchmark::kMillisecond);

void BM_WaveTextAlone(benchmark::State& state) {
    Screen screen(false);
    for (auto _ : state) screen.frame();
}
BENCHMARK(BM_WaveTextAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
