// Frame cost of the case-files tab with the four cards of day 2's first body (photos,
// icons, captions, values and Select buttons on the tab's backdrop, the level screen
// behind it hidden), through our Renderer, against a bare SDL loop drawing the same
// pictures in the same run: each picture at the size drawn, each text as one
// ready-made texture of its size and colour, each box (card, photo frame, button) as
// a ready picture, the cached way. The ratio is printed at the end (five interleaved
// repeats by default).
#include "game/computer/case_files/case_files.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bare_pictures.h"
#include "bench_report.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/draw_order.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/autoload.h"
#include "game/screens/level_screen.h"
#include "game/singletons/global.h"
#include "game_world.h"
#include "warm_up.h"

using namespace engine;

namespace {

constexpr int SHOWN_DAY = 2;
const Color GLASS = Color::hex("0b161d");
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Day 2 after its first pull, two seconds on: the cards of the first body on the tab.
std::unique_ptr<Harness> case_files_world() {
    auto harness = bench::game_world(SHOWN_DAY);
    SceneTree& tree = harness->tree();
    auto* resources = tree.find_service<Resources>();
    const ContentPaths paths(XENOPSY_CONTENT_DIR);
    FaultLog log;
    auto* layer = tree.root()->make_child<CanvasLayer>("Computer", 50);
    layer->make_child<ColorRect>("Glass", GLASS)->set_rect({{0, 0}, {Renderer::WIDTH, Renderer::HEIGHT}});
    const xenopsy::CaseFilesLayout layout = xenopsy::load_case_files_layout(paths, log);
    auto* cases = layer->make_child<xenopsy::CaseFiles>(layout, resources);
    cases->set_position((Vec2{Renderer::WIDTH, Renderer::HEIGHT} - layout.size) * 0.5f);
    xenopsy::Global::of(tree).lever_pressed.emit();
    harness->advance(2);
    xenopsy::LevelScreen::find(*tree.root())->hide();
    harness->advance(0.1);
    return harness;
}

using bench::Picture;

// A box's look on a clear picture: what a cache of boxes would hold.
SurfacePtr box_picture(const StyleBox& style, Vec2 size) {
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    renderer->set_clear_color(TRANSPARENT);
    auto* panel = tree.root()->make_child<Panel>();
    panel->set_style(style);
    panel->set_rect({{}, size});
    tree.step_fixed_frame();
    return SurfacePtr(SDL_DuplicateSurface(renderer->render_region(tree, {{}, size})->surface()));
}

// Every picture, text and box the frame shows, made ready at the size drawn, in draw order.
std::vector<Picture> frame_pictures(SceneTree& tree, SDL_Renderer* renderer) {
    std::vector<Picture> out;
    TTF_Init();
    auto add = [&](SDL_Surface* pixels, Vec2 at, Color tint) {
        Picture p;
        if (pixels && bench::make_picture(renderer, pixels, {int(at.x), int(at.y), pixels->w, pixels->h}, tint, p))
            out.push_back(p);
    };
    auto add_text = [&](const std::string& text, int size, Color color, Vec2 at) {
        if (text.empty()) return;
        TTF_Font* font = TTF_OpenFont(FONT_FILE, size);
        SDL_Surface* pixels = TTF_RenderUTF8_Blended(font, text.c_str(), {color.r8(), color.g8(), color.b8(), 255});
        add(pixels, at, WHITE);
        SDL_FreeSurface(pixels);
        TTF_CloseFont(font);
    };
    for (const DrawEntry& entry : collect_draw_order(tree)) {
        const Vec2 at = entry.transform.origin;
        if (auto* rect = dynamic_cast<TextureRect*>(entry.item); rect && rect->get_texture()) {
            const Rect2 local = rect->get_draw_rect();
            const int w = int(local.size.x + 0.5f), h = int(local.size.y + 0.5f);
            if (w <= 0 || h <= 0) continue;
            SurfacePtr pixels = rect->get_texture()->render_region_at({{}, rect->get_texture()->size()}, w, h);
            add(pixels.get(), at + local.position, entry.modulate);
        } else if (auto* button = dynamic_cast<Button*>(entry.item)) {
            add(box_picture(button->get_style(button->get_look_state()), button->get_size()).get(), at, WHITE);
            add_text(button->get_shown_text(), button->get_font_size(),
                     button->get_font_color(button->get_look_state()), at + Vec2{24, 8});
        } else if (auto* panel = dynamic_cast<Panel*>(entry.item)) {
            add(box_picture(panel->get_style(), panel->get_size()).get(), at, WHITE);
        } else if (auto* label = dynamic_cast<Label*>(entry.item)) {
            add_text(label->get_shown_text(), label->get_font_size(), label->get_font_color(), at);
        }
    }
    TTF_Quit();
    bench::drop_covered(out);
    return out;
}

void BM_CaseFilesRenderer(benchmark::State& state) {
    auto harness = case_files_world();
    auto renderer = Renderer::create_headless();
    bench::warm_up(*renderer, harness->tree());
    for (auto _ : state) {
        renderer->render(harness->tree());
        renderer->present();
    }
}

void BM_CaseFilesBareSdl(benchmark::State& state) {
    auto harness = case_files_world();
    bench::run_bare_loop(state, GLASS,
                         [&](SDL_Renderer* renderer) { return frame_pictures(harness->tree(), renderer); });
}

BENCHMARK(BM_CaseFilesRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseFilesBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv, {{"Case files tab", "BM_CaseFilesRenderer", "BM_CaseFilesBareSdl"}}, reporter);
}
