// Costs of the text path: measuring a line warm, rendering it, a cached line on a
// still screen, laying out a wrapped paragraph, and single glyphs for the wave.
#include <benchmark/benchmark.h>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

using namespace engine;

namespace {
// Built on the first call and then shared by every benchmark here, so whatever the library keeps
// from one benchmark is still there for the next, and results can depend on which ones ran before.
FontLibrary& fonts() {
    static FontLibrary library;
    return library;
}
const char* LINE = "Torso(1) Туловище 胴体 ❌";
const char* PARAGRAPH =
    "[center][b]Rent[/b][/center]\nThe body was [color=yellow]burnt[/color] & not resistant to "
    "[u]acid[/u]. Тело было сожжено и не устойчиво к кислоте. 遺体は焼かれ、酸に耐性がない。[wave]Done![/wave]";
}  // namespace

static void BM_MeasureWarm(benchmark::State& state) {
    // This untimed call takes the first-use cost, leaving the loop to time repeats of the same
    // text and size.
    fonts().measure(LINE, 32);
    for (auto _ : state) benchmark::DoNotOptimize(fonts().measure(LINE, 32));
}
BENCHMARK(BM_MeasureWarm);

static void BM_RenderLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fonts().render_line(LINE, 32));
}
BENCHMARK(BM_RenderLine);

static void BM_CachedLineStillScreen(benchmark::State& state) {
    fonts().cached_line(LINE, 32);
    for (auto _ : state) benchmark::DoNotOptimize(fonts().cached_line(LINE, 32));
}
BENCHMARK(BM_CachedLineStillScreen);

static void BM_LayoutParagraph(benchmark::State& state) {
    // Parsed once outside the loop, so only layout is timed, wrapping at a width of 500;
    // BM_ParseMarkup times the parsing of the same string.
    RichText text = parse_rich_text(PARAGRAPH);
    for (auto _ : state) benchmark::DoNotOptimize(layout_rich_text(text, fonts(), {28, 500, 0}));
}
BENCHMARK(BM_LayoutParagraph);

static void BM_ParseMarkup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parse_rich_text(PARAGRAPH));
}
BENCHMARK(BM_ParseMarkup);

static void BM_AtlasGlyphWarm(benchmark::State& state) {
    // The atlas is looked up once, so the loop times the glyph call alone.
    GlyphAtlas* atlas = fonts().glyph_atlas(0, 32, false);
    atlas->glyph(U'W');
    for (auto _ : state) benchmark::DoNotOptimize(atlas->glyph(U'W'));
}
BENCHMARK(BM_AtlasGlyphWarm);

BENCHMARK_MAIN();
