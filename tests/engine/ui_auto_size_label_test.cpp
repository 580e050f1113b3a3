/*
 * Checks that a label chooses its own font size from its text and width, against a plain search
 * over the sizes done here. That search measures with the font library of the tree's text
 * textures. The tests change the text, the width, the maximum or the fonts and read the size
 * straight after, with no frame run in between, so the fit has to happen inside those calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/font_library.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class AutoSizeLabelTest : public UiTest {
protected:
    AutoSizeLabel* label(float width, std::string text = "") {
        auto* l = make<AutoSizeLabel>("Fit", std::move(text));
        // The text is in place before the width is known, so a test's first reading depends on
        // this resize fitting it.
        l->set_size({width, 80});
        return l;
    }
    int width_at(const std::string& text, int size) { return fonts().measure(text, size).width; }
    FontLibrary& fonts() { return TextTextures::of(h.tree()).fonts(); }
    // The size the fit must reach: the largest up to `max` that fits, else 1.
    int expected(const std::string& text, float width, int max = AutoSizeLabel::DEFAULT_MAX_FONT_SIZE) {
        // Going down from the maximum makes the first size that fits the largest one. Measured
        // widths are whole pixels, so the fraction of the width is dropped before comparing.
        for (int f = max; f >= 1; --f)
            if (width_at(text, f) <= int(width)) return f;
        return 1;
    }
};

TEST_F(AutoSizeLabelTest, TextGrowingAndShrinkingStepsToTheLargestFittingSize) {
    auto* l = label(400);
    // "Lung" returns after the longest text, so the size has to climb back up as well as shrink.
    const char* texts[] = {"Lung", "A rather longer organ name", "The longest organ name anybody ever wrote down",
                           "Lung", "Heart of the specimen"};
    for (const char* text : texts) {
        l->set_text(text);
        SCOPED_TRACE(text);
        EXPECT_EQ(l->get_font_size(), expected(text, 400));
        EXPECT_LE(width_at(text, l->get_font_size()), 400);
        EXPECT_LE(l->get_font_size(), AutoSizeLabel::DEFAULT_MAX_FONT_SIZE);
    }
}

TEST_F(AutoSizeLabelTest, TextTooWideAtSizeOneStaysAtOneAndIsClipped) {
    auto* l = label(30, "An impossibly long line for a label thirty pixels wide");
    EXPECT_EQ(l->get_font_size(), 1);
    EXPECT_TRUE(l->is_clipping_text());
    EXPECT_EQ(l->get_combined_minimum_size().x, 0);  // the label never grows to hold it
    EXPECT_EQ(l->get_size().x, 30);
}

TEST_F(AutoSizeLabelTest, SameTextAgainDoesNotRecompute) {
    auto* l = label(400, "Kidney");
    // The text fits at the maximum, so the 12 set next can survive only while no fit runs.
    ASSERT_EQ(l->get_font_size(), AutoSizeLabel::DEFAULT_MAX_FONT_SIZE);
    l->set_font_size(12);  // a fit would take it back up at once
    l->set_text("Kidney");
    EXPECT_EQ(l->get_font_size(), 12);
    l->set_position({5, 5});  // moving is no resize
    EXPECT_EQ(l->get_font_size(), 12);
    l->set_text("Kidneys");
    EXPECT_EQ(l->get_font_size(), expected("Kidneys", 400));
}

TEST_F(AutoSizeLabelTest, ResizingRecomputes) {
    auto* l = label(600, "Stomach of the specimen");
    int wide = l->get_font_size();
    l->set_size({200, 80});
    EXPECT_LT(l->get_font_size(), wide);
    EXPECT_EQ(l->get_font_size(), expected("Stomach of the specimen", 200));
    // Back at the first width the first size must return: the fit depends on the width, not on the
    // size it starts from.
    l->set_size({600, 80});
    EXPECT_EQ(l->get_font_size(), wide);
}

TEST_F(AutoSizeLabelTest, NeverAboveTheMaximum) {
    auto* l = label(1000, "Eye");
    // Neither text nor width changes here, so setting the maximum has to refit by itself.
    l->set_max_font_size(46);
    EXPECT_EQ(l->get_font_size(), 46);
    l->set_text("Ear");
    EXPECT_EQ(l->get_font_size(), 46);
}

TEST_F(AutoSizeLabelTest, WithoutAnyFontWarnsAndKeepsItsSize) {
    // The library without faces goes in before the label is made, so the label's first fit already
    // has nothing to measure with.
    h.tree().add_service(std::make_unique<FontLibrary>(std::vector<FaceWanted>{}));
    ::testing::internal::CaptureStderr();
    auto* l = label(300, "Liver");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not create a string"), std::string::npos);
    // The theme's default stays; the size does not drop to 1 as it does for text that is too wide.
    EXPECT_EQ(l->get_font_size(), l->get_theme().default_font_size);
}

// Fitting tries a font per size; only the last few stay open, and the fit is the same.
TEST_F(AutoSizeLabelTest, ManyFitsKeepOnlyAFewFontsOpen) {
    const char* texts[] = {"Eye", "A rather longer organ name", "Ear",
                           "The longest organ name anybody ever wrote down"};
    for (int round = 0; round < 3; ++round) {
        for (const char* text : texts) {
            // The three rounds use widths of 300, 500 and 700.
            auto* l = label(float(300 + 200 * round), text);
            SCOPED_TRACE(text);
            EXPECT_EQ(l->get_font_size(), expected(text, float(300 + 200 * round)));
            // expected() has just measured size after size through the same library, so the limit
            // must hold after its search too.
            EXPECT_LE(fonts().open_font_count(), FontLibrary::MAX_OPEN_FONTS);
        }
    }
}

}  // namespace
}  // namespace engine::testing
