/*
 * Lays out marked-up text with real fonts and checks the resulting lines and runs. The markup is
 * parsed, broken into lines for a given width and returned as a flat list of runs, of which each
 * line covers a consecutive range. Expected widths and heights are measured with the same font
 * library instead of being written as numbers, so most checks do not depend on exact font metrics.
 * The font library is shared by the tests of the suite.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/text/font_library.h"

using namespace engine;

namespace {
class Layout : public testing::Test {
protected:
    // Created once before the first test of the suite and deleted after the last, so the tests
    // share one set of loaded fonts.
    static void SetUpTestSuite() { fonts = new FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }

    // The options are font size, line width and the extra gap between lines. A width of 0 turns
    // wrapping off.
    static TextLayout lay(std::string_view markup, float width, int size = 24) {
        return layout_rich_text(parse_rich_text(markup), *fonts, {size, width, 0});
    }
    // Rebuilds the text of each line from its runs, which makes dropped spaces and lost characters
    // visible to the tests.
    static std::vector<std::string> line_texts(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const LayoutLine& line : layout.lines) {
            std::string text;
            for (size_t r = line.first_run; r < line.first_run + line.run_count; ++r) text += layout.runs[r].text;
            out.push_back(text);
        }
        return out;
    }
    static float width_of(std::string_view text, int size = 24) { return float(fonts->measure(text, size).width); }

    static inline FontLibrary* fonts = nullptr;
};
}  // namespace

TEST_F(Layout, WrapsWordsAtTheWidth) {
    // The 2 extra units leave room for rounding but not for another word.
    float width = width_of("one two three") + 2;
    TextLayout layout = lay("one two three four five six", width);
    // The space at the break belongs to neither line.
    EXPECT_EQ(line_texts(layout), (std::vector<std::string>{"one two three", "four five six"}));
    for (const LayoutLine& line : layout.lines) EXPECT_LE(line.width, width);
    EXPECT_FLOAT_EQ(layout.lines[0].width, width_of("one two three"));
    // Without a width every paragraph is one line.
    TextLayout one = lay("one two three four five six", 0);
    EXPECT_EQ(one.lines.size(), 1u);
    EXPECT_FLOAT_EQ(one.size.x, width_of("one two three four five six"));
}

TEST_F(Layout, CutsAWordWiderThanTheLine) {
    TextLayout layout = lay("supercalifragilistic ok", 60);
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (const std::string& line : line_texts(layout)) joined += line;
    // Equal to the input without its space, so the cuts inside the word neither lose nor repeat a
    // letter.
    EXPECT_EQ(joined, "supercalifragilisticok");
    for (const LayoutLine& line : layout.lines) EXPECT_LE(line.width, 60);
}

TEST_F(Layout, BreaksCjkBetweenCharactersButNotBeforeClosingPunctuation) {
    const std::string text = "検死官は、異星人の遺体を調べる。「次の遺体」を待つ。";
    // The 36 widths from 50 to 295 move the breaks through the text, so that many of them would
    // fall next to a comma, full stop or bracket.
    for (float width = 50; width < 300; width += 7) {
        TextLayout layout = lay(text, width);
        std::string joined;
        for (const std::string& line : line_texts(layout)) {
            ASSERT_FALSE(line.empty());
            for (const char* closing : {"、", "。", "」"})
                EXPECT_FALSE(line.starts_with(closing)) << width << ": " << line;
            // An opening bracket must move to the next line together with the character it
            // encloses.
            EXPECT_FALSE(line.ends_with("「")) << width << ": " << line;
            joined += line;
        }
        // The text has no spaces to drop, so the joined lines must give it back exactly.
        EXPECT_EQ(joined, text);
        EXPECT_GT(layout.lines.size(), 1u);
    }
}

TEST_F(Layout, CentresParagraphsInTheirBox) {
    TextLayout layout = lay("[center]ab[/center]\ncd", 400);
    ASSERT_EQ(layout.lines.size(), 2u);
    const LayoutRun& centred = layout.runs[layout.lines[0].first_run];
    // The free space is split in half, with half a unit of slack for rounding to whole positions.
    EXPECT_NEAR(centred.position.x, (400 - width_of("ab")) / 2, 0.5);
    // Centring ends with its tag, so the second paragraph starts at the left edge.
    EXPECT_EQ(layout.runs[layout.lines[1].first_run].position.x, 0);
    // Without a width, centring is within the widest line.
    TextLayout narrow = lay("[center]ab[/center]\nwider line", 0);
    EXPECT_NEAR(narrow.runs[0].position.x, (width_of("wider line") - width_of("ab")) / 2, 0.5);
}

TEST_F(Layout, FitsItsHeightToTheLines) {
    // The empty middle paragraph still takes a line of full height. The gap of 5 goes between
    // lines and not after the last, so for a line height h the total is 3h + 10.
    TextLayout layout = layout_rich_text(parse_rich_text("a\n\nc"), *fonts, {24, 0, 5});
    ASSERT_EQ(layout.lines.size(), 3u);
    float y = 0;
    for (const LayoutLine& line : layout.lines) {
        EXPECT_FLOAT_EQ(line.y, y);
        EXPECT_EQ(line.height, float(fonts->measure("a", 24).height));
        y += line.height + 5;
    }
    EXPECT_FLOAT_EQ(layout.size.y, y - 5);
    // Empty text has no size at all, even though a width was given.
    EXPECT_EQ(lay("", 100).size, Vec2());
}

TEST_F(Layout, StyledAndFallbackRunsShareTheBaseline) {
    TextLayout layout = lay("[b]Bold[/b] plain [color=yellow]日本[/color]❌", 0);
    ASSERT_EQ(line_texts(layout), (std::vector<std::string>{"Bold plain 日本❌"}));
    // A run ends where the style or the font face changes: "Bold", " plain ", the coloured
    // Japanese text, and the symbol that needs yet another face.
    ASSERT_EQ(layout.runs.size(), 4u);
    float x = 0;
    for (const LayoutRun& run : layout.runs) {
        EXPECT_EQ(run.baseline, layout.runs[0].baseline);
        // Runs follow each other without gaps, so each starts at the sum of the widths before it.
        EXPECT_FLOAT_EQ(run.position.x, x);
        x += run.width;
    }
    EXPECT_TRUE(layout.runs[0].style.bold);
    EXPECT_FLOAT_EQ(layout.runs[0].width, float(fonts->measure("Bold", 24, true).width));
    EXPECT_EQ(fonts->face_family(layout.runs[2].face), "Noto Sans CJK JP");
    EXPECT_EQ(layout.runs[2].style.color, Color::hex("ffff00"));
    EXPECT_EQ(fonts->face_family(layout.runs[3].face), "Symbola");
    // The CJK face is taller above the baseline, so its picture starts higher.
    EXPECT_LT(layout.runs[2].position.y, layout.runs[0].position.y + 0.5f);
    EXPECT_FLOAT_EQ(layout.size.y, layout.lines[0].height);
}

TEST_F(Layout, WaveRunsPlaceEachGlyph) {
    TextLayout layout = lay("still [wave amp=10]bobbing[/wave]", 0);
    ASSERT_EQ(layout.runs.size(), 2u);
    // Single glyph positions are filled in only where an effect moves the letters; the plain run
    // has none.
    EXPECT_TRUE(layout.runs[0].glyphs.empty());
    const LayoutRun& wave = layout.runs[1];
    ASSERT_EQ(wave.glyphs.size(), 7u);
    // Glyph positions count from the start of their run, so the first is 0 although "still "
    // stands before it.
    EXPECT_EQ(wave.glyphs[0].x, 0);
    for (size_t i = 1; i < wave.glyphs.size(); ++i) EXPECT_GT(wave.glyphs[i].x, wave.glyphs[i - 1].x);
    GlyphAtlas* atlas = fonts->glyph_atlas(wave.face, 24, false);
    // The last glyph's position plus its advance should reach the end of the run, so the glyph
    // positions agree with the measured width.
    float end = wave.glyphs.back().x + float(atlas->glyph(wave.glyphs.back().cp).advance);
    EXPECT_NEAR(end, wave.width, 2);
}
