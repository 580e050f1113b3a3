// An answer blank restyles itself from the text written on it.

#include "game/report/blank_space.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/auto_size_label.h"

using namespace xenopsy;

// The cases alternate between filled and empty, so each new text has to undo the style of the one
// before. Spaces and tabs alone count as empty.
TEST(BlankSpace, TextFillsItWhiteSpaceEmptiesItAndEitherWayItsFontStartsAt40) {
    engine::Harness harness;
    auto* blank = harness.root()->make_child<BlankSpace>(BlankSpace::TYPES::CAUSE, engine::Vec2{700, 76}, nullptr);
    EXPECT_TRUE(blank->is_in_group(BlankSpace::GROUP));
    const struct {
        const char* text;
        bool filled;
    } cases[] = {{"HEAD(1) — BURNED", true}, {" \t ", false}, {"UBRECHT STONEVALE", true}, {"", false}};
    for (const auto& c : cases) {
        blank->set_answer_text(c.text);
        EXPECT_EQ(blank->is_filled(), c.filled) << '"' << c.text << '"';
        // Checked for each text, so a size shrunk to fit a long answer is not carried over to the
        // next.
        EXPECT_EQ(blank->get_label().get_max_font_size(), BlankSpace::FONT_SIZE);
        EXPECT_EQ(blank->get_style().border_color,
                  engine::Color::hex(c.filled ? BlankSpace::FILLED_COLOR : BlankSpace::EMPTY_COLOR));
        // The restyling fades, so opacity is read only after a second has passed.
        harness.advance(1);
        EXPECT_FLOAT_EQ(blank->get_modulate().a, 1.0f) << "faded back in";
    }
}
