/*
 * Tests text from the choice of font face down to single pixels, with the real fonts installed.
 * Text is split into runs by face, the runs are measured and drawn into one line picture, and
 * finished lines and single glyphs are kept for reuse. The Fonts tests share one FontLibrary, so
 * what it has cached carries over from test to test, and counters are compared with an earlier
 * reading. The test of a missing family builds its own library.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {
// One library for the suite: opening fonts is the slow part.
class Fonts : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }
    void SetUp() override {
        ASSERT_EQ(fonts->face_count(), 4) << "fonts from scripts/setup are missing";
        // One of the tests changes the locale of the shared library, so it is set back before each
        // test; otherwise results would depend on the order of the tests.
        fonts->set_locale("en");
    }

    // Each run as "<family>:<text>".
    static std::vector<std::string> runs_of(std::string_view text) {
        // Runs are given as positions in code points, so the text is decoded first and each piece
        // is encoded again for the comparison.
        std::u32string cps = utf8_decode(text);
        std::vector<std::string> out;
        for (const FaceRun& r : fonts->split_runs(cps, 24, false))
            out.push_back(fonts->face_family(r.face) + ":" +
                          utf8_encode(std::u32string_view(cps).substr(r.begin, r.end - r.begin)));
        return out;
    }
    static SDL_Color pixel(SDL_Surface* s, int x, int y) {
        SDL_Color c;
        // The pitch is in bytes, so dividing by 4 gives the pixels per row. This holds for
        // surfaces with 32 bits per pixel, and x and y must lie inside the surface.
        uint32_t px = static_cast<const uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch) / 4 + size_t(x)];
        // Going through the surface's format keeps the result independent of the order in which
        // the channels are stored.
        SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static int alpha_at(SDL_Surface* s, int x, int y) { return pixel(s, x, y).a; }

    static inline FontLibrary* fonts = nullptr;
};
}  // namespace

TEST_F(Fonts, SplitsMixedScriptsIntoRunsOfTheFirstFaceThatHasThem) {
    EXPECT_EQ(runs_of("Hello Привет 日本語 ❌"),
              (std::vector<std::string>{"DejaVu Sans:Hello Привет ", "Noto Sans CJK JP:日本語 ", "Symbola:❌"}));
    // The space stays in the Symbola run before it, although DejaVu Sans comes first in the chain
    // and a space alone would not need another face. This avoids a separate run for each gap.
    EXPECT_EQ(runs_of("🔽🔼➕ ok"), (std::vector<std::string>{"Symbola:🔽🔼➕ ", "DejaVu Sans:ok"}));
    EXPECT_TRUE(runs_of("").empty());
}

TEST_F(Fonts, LocaleOrdersTheCjkFaces) {
    fonts->set_locale("zh_CN");
    // Both CJK faces have these characters, so the locale alone decides which of them is asked
    // first.
    EXPECT_EQ(runs_of("中文"), (std::vector<std::string>{"Noto Sans CJK SC:中文"}));
    fonts->set_locale("ja");
    EXPECT_EQ(runs_of("中文"), (std::vector<std::string>{"Noto Sans CJK JP:中文"}));
    // The locale reorders the CJK faces in the middle; the ends of the chain stay where they are.
    EXPECT_EQ(fonts->chain().front(), fonts->find_face("DejaVu Sans"));
    EXPECT_EQ(fonts->chain().back(), fonts->find_face("Symbola"));
}

TEST_F(Fonts, MeasuresALineAsTheSumOfItsRuns) {
    const std::string text = "Hello Привет 日本語 ❌";
    std::u32string cps = utf8_decode(text);
    int sum = 0;
    // Measures each run as a text of its own. The sum can equal the whole line just because
    // nothing is added or lost where two runs meet.
    for (const FaceRun& r : fonts->split_runs(cps, 32, false))
        sum += fonts->measure(utf8_encode(std::u32string_view(cps).substr(r.begin, r.end - r.begin)), 32).width;
    TextSize size = fonts->measure(text, 32);
    EXPECT_EQ(size.width, sum);
    EXPECT_GT(size.height, 32);
    EXPECT_GT(fonts->measure(text, 32, true).width, size.width);
    EXPECT_GT(fonts->measure(text, 48).width, size.width);
    EXPECT_EQ(fonts->measure("", 32).width, 0);
    // A line is as tall as its tallest face: the CJK face raises a Latin line.
    EXPECT_LT(fonts->measure("Hello", 32).height, size.height);
}

TEST_F(Fonts, RendersTheMeasuredLineInItsColour) {
    const std::string text = "Ab 日本 ➕";
    auto plain = fonts->render_line(text, 28, {}, Color::rgba8(0x48, 0xc6, 0xc9));
    ASSERT_TRUE(plain);
    TextSize size = fonts->measure(text, 28);
    EXPECT_EQ(plain->w, size.width);
    EXPECT_EQ(plain->h, size.height);
    int inked = 0;
    for (int y = 0; y < plain->h; ++y)
        for (int x = 0; x < plain->w; ++x) {
            SDL_Color c = pixel(plain.get(), x, y);
            // Fully transparent pixels are skipped, as their colour is never seen. At the soft
            // edges of a glyph the alpha varies while the colour stays the one asked for, so the
            // rest can be compared exactly.
            if (c.a == 0) continue;
            ++inked;
            EXPECT_EQ((int(c.r) << 16) | (int(c.g) << 8) | c.b, 0x48c6c9);
        }
    EXPECT_GT(inked, 100);
    // Each run's ink is there: the symbol at the right end too.
    int right_ink = 0;
    for (int y = 0; y < plain->h; ++y)
        for (int x = plain->w * 3 / 4; x < plain->w; ++x) right_ink += alpha_at(plain.get(), x, y) > 0;
    EXPECT_GT(right_ink, 20);
    // An empty text has nothing to draw and gives no surface, so callers have to check the result.
    EXPECT_FALSE(fonts->render_line("", 28));
}

TEST_F(Fonts, UnderlineDrawsAFullWidthRowBelowTheBaseline) {
    // Counts the rows that are opaque from edge to edge. Letters leave gaps between them, so a row
    // like that can come just from the underline, and the plain line has to give 0.
    auto full_rows = [](SDL_Surface* s) {
        int rows = 0;
        for (int y = 0; y < s->h; ++y) {
            bool full = true;
            for (int x = 0; x < s->w && full; ++x) full = alpha_at(s, x, y) == 255;
            rows += full;
        }
        return rows;
    };
    auto plain = fonts->render_line("under", 32);
    auto underlined = fonts->render_line("under", 32, {false, true});
    ASSERT_TRUE(plain && underlined);
    EXPECT_EQ(full_rows(plain.get()), 0);
    // At least one, because the thickness of the line depends on the font and the size.
    EXPECT_GE(full_rows(underlined.get()), 1);
    EXPECT_EQ(underlined->w, plain->w);
}

TEST_F(Fonts, CachedLinesRenderOncePerTextSizeStyleAndColour) {
    // Other tests may already have filled the shared cache, so the counts below are relative to
    // this one.
    uint64_t before = fonts->line_cache().made();
    auto a = fonts->cached_line("still screen", 30);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), fonts->measure("still screen", 30).width);
    // The same object has to come back, not an equal picture, so a screen that does not change
    // draws no text again.
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(fonts->cached_line("still screen", 30), a);
    EXPECT_EQ(fonts->line_cache().made(), before + 1);
    EXPECT_NE(fonts->cached_line("still screen", 30, {true, false}), a);
    EXPECT_NE(fonts->cached_line("still screen", 30, {}, Color::hex("ffff00")), a);
    EXPECT_NE(fonts->cached_line("still screen", 31), a);
    // Four in all: the first line and one each for the changed style, colour and size. The ten
    // repeats added none.
    EXPECT_EQ(fonts->line_cache().made(), before + 4);
}

TEST_F(Fonts, GlyphAtlasRendersEachGlyphOnce) {
    GlyphAtlas* atlas = fonts->glyph_atlas(fonts->find_face("DejaVu Sans"), 40, false);
    ASSERT_TRUE(atlas);
    // This reference is still used after other glyphs have been added, so the atlas must not move
    // its entries when it grows.
    const AtlasGlyph& a = atlas->glyph(U'A');
    ASSERT_EQ(a.page, 0);
    EXPECT_GT(a.rect.w, 0);
    EXPECT_GT(a.advance, 0);
    // The version tells a renderer whether the page has changed. Asking for a known glyph must
    // leave it alone, or the page would be uploaded again for nothing.
    uint64_t version = atlas->pages()[0]->version();
    EXPECT_EQ(atlas->glyph(U'A').rect.x, a.rect.x);
    EXPECT_EQ(atlas->pages()[0]->version(), version);
    const AtlasGlyph& space = atlas->glyph(U' ');
    // A space has no ink and takes no room on a page, which -1 stands for, but its advance still
    // moves the pen.
    EXPECT_EQ(space.page, -1);
    EXPECT_GT(space.advance, 0);
    // Glyph cells never overlap on a page.
    const AtlasGlyph& b = atlas->glyph(U'B');
    EXPECT_EQ(b.page, 0);
    EXPECT_FALSE(SDL_HasIntersection(&a.rect, &b.rect));
    EXPECT_GT(atlas->pages()[0]->version(), version);  // so a renderer uploads the page again
    // The page holds the glyph's ink.
    SDL_Surface* page = atlas->pages()[0]->surface();
    int ink = 0;
    for (int y = a.rect.y; y < a.rect.y + a.rect.h; ++y)
        for (int x = a.rect.x; x < a.rect.x + a.rect.w; ++x) ink += alpha_at(page, x, y) > 0;
    EXPECT_GT(ink, 50);
}

TEST(FontLibrary, ReportsAMissingFamilyAndKeepsTheRest) {
    // Capturing has to start before the library is built, because the constructor is what reports
    // the missing family.
    testing::internal::CaptureStderr();
    FontLibrary fonts({{"No Such Family Xq", ""}, {"DejaVu Sans", ""}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MISSING FONT: No Such Family Xq\n");
    // The missing family takes up no place, so the one face found is also the one that measures
    // the text below.
    ASSERT_EQ(fonts.face_count(), 1);
    EXPECT_GT(fonts.measure("still works", 20).width, 0);
}

// The ink SDL_ttf draws for a line must all reach the line picture: the lowest rows of
// underscores, descenders and ogoneks sit on the font's last row.
TEST_F(Fonts, LinePicturesKeepTheLowestRowsOfEveryGlyph) {
    // Adds up alpha instead of counting pixels, so a faded row shows up as well as a lost one. A
    // start row of -1, which the caller gets when the lowest ink is in row 0, is raised to 0.
    auto ink = [](SDL_Surface* s, int from_row) {
        long sum = 0;
        for (int y = std::max(0, from_row); y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) sum += alpha_at(s, x, y);
        return sum;
    };
    auto lowest_inked_row = [](SDL_Surface* s) {
        for (int y = s->h - 1; y >= 0; --y)
            for (int x = 0; x < s->w; ++x)
                if (alpha_at(s, x, y) > 0) return y;
        return -1;
    };
    const int dejavu = fonts->find_face("DejaVu Sans");
    for (const char* text : {"_", "g", "ą"}) {
        for (int size : {12, 15, 16, 20, 21, 24, 25, 28}) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(size) + " px");
            TTF_Font* font = fonts->font(dejavu, size, false);
            ASSERT_NE(font, nullptr);
            // Drawn by SDL_ttf directly, as the reference for the library's own line.
            SurfacePtr own(TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}));
            SurfacePtr line = fonts->render_line(text, size);
            ASSERT_TRUE(own && line);
            int own_lowest = lowest_inked_row(own.get());
            ASSERT_GE(own_lowest, 0);
            // The same glyph rows, at the same place under the baseline.
            int shift = fonts->face_metrics(dejavu, size, false).ascent - TTF_FontAscent(font);
            EXPECT_EQ(lowest_inked_row(line.get()), own_lowest + shift);
            // Compares the last two inked rows, where a line picture that is too short would lose
            // ink first.
            EXPECT_EQ(ink(line.get(), own_lowest + shift - 1), ink(own.get(), own_lowest - 1));
            EXPECT_EQ(fonts->measure(text, size).height, line->h);
        }
    }
}
