// Labels and rich text: layout, drawing from cached pictures, and the locale switch.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/content_paths.h"
#include "engine/text/translation.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class TextControlsTest : public UiTest {
protected:
    // The text picture cache of the harness's tree. Its made() counter only matters as a
    // difference between two readings.
    TextTextures& textures() { return TextTextures::of(h.tree()); }
};

TEST_F(TextControlsTest, RichTextFitsItsHeightToTheWrappedContent) {
    auto* rich = make<RichTextLabel>("R", "[center][b]Report[/b][/center]\nCause: [color=yellow]unknown[/color]");
    rich->set_fit_content(true);
    // The height of 0 is only a start: with fit_content on, the label takes its height from the
    // wrapped text, and the width decides the wrapping.
    rich->set_size({800, 0});
    settle();
    EXPECT_EQ(rich->get_line_count(), 2);
    float two_lines = rich->get_size().y;
    EXPECT_EQ(two_lines, rich->get_content_height());
    EXPECT_GT(two_lines, 0);

    rich->set_size({120, two_lines});  // narrower: the second paragraph wraps
    settle();
    EXPECT_GT(rich->get_line_count(), 2);
    EXPECT_GT(rich->get_size().y, two_lines);
    EXPECT_EQ(rich->get_size().y, rich->get_content_height());
    // The tags are gone, and the line breaks made by wrapping add no newline; the only one left
    // comes from the source text.
    EXPECT_EQ(rich->get_parsed_text(), "Report\nCause: unknown");
}

TEST_F(TextControlsTest, WaveGlyphsBobWithTheClockAndTheRestStaysStill) {
    auto* rich = make<RichTextLabel>("R", "Still [wave]moving[/wave]");
    rich->set_size({800, 100});
    // Draws the same label at a chosen clock time, so two pictures of the wave can be compared
    // without waiting.
    auto at_time = [&](double t) { return drawn(*rich, t); };
    auto a = at_time(0.0), b = at_time(0.3);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GE(a.size(), 7u);  // one picture for "Still ", one per bobbing glyph
    EXPECT_EQ(a[0].dest, b[0].dest);
    // One moved glyph is enough, since a glyph may happen to stand at the same height at both
    // times. The loop starts at 1 to pass over the still run.
    int moved = 0;
    for (size_t i = 1; i < a.size(); ++i) moved += a[i].dest.position.y != b[i].dest.position.y;
    EXPECT_GT(moved, 0);
    // The wave is vertical only: a glyph's x must not depend on the clock.
    for (size_t i = 1; i < a.size(); ++i) EXPECT_EQ(a[i].dest.position.x, b[i].dest.position.x);
}

TEST_F(TextControlsTest, StillScreenRendersNoText) {
    for (int i = 0; i < 20; ++i) make<Label>("L", "Label number " + std::to_string(i))->set_position({0, i * 40.f});
    auto* rich = make<RichTextLabel>("R", "[wave]bobbing[/wave] and [b]bold[/b]");
    rich->set_size({600, 100});
    settle();
    // The first drawing fills the cache, so the counter is read only after it.
    for (auto& child : screen->get_children()) drawn(*static_cast<Control*>(child.get()));
    uint64_t made = textures().made();
    for (int frame = 0; frame < 5; ++frame) {
        settle();
        // The clock runs from 0.0 to 0.4 here, so the wave keeps bobbing. That may change where a
        // glyph's picture is drawn, but must not render a new one.
        for (auto& child : screen->get_children()) drawn(*static_cast<Control*>(child.get()), frame * 0.1);
    }
    EXPECT_EQ(textures().made(), made);
}

TEST_F(TextControlsTest, LabelAlignsWrapsAndCapitalises) {
    auto* l = make<Label>("L", "wrap these several words please");
    l->set_uppercase(true);
    EXPECT_EQ(l->get_shown_text(), "WRAP THESE SEVERAL WORDS PLEASE");
    l->set_autowrap(true);
    // A height of 10 is too small for the wrapped lines, so the label has to grow by itself.
    l->set_size({150, 10});
    settle();
    EXPECT_GT(l->get_line_count(), 1);
    EXPECT_GE(l->get_size().y, l->get_picture().size().y);  // grew to hold its lines
    l->set_autowrap(false);
    l->set_text("Hi");
    // Wide enough for "Hi" on one line, so a single picture is drawn and its place shows the
    // alignment.
    l->set_size({400, 60});
    l->set_horizontal_alignment(HAlign::Right);
    auto right = drawn(*l);
    ASSERT_EQ(right.size(), 1u);
    // Right-aligned text ends at the label's width of 400, and centred text has its middle at 200.
    // Two pixels of slack cover rounding and the glyphs' own margins.
    EXPECT_NEAR(right[0].dest.end().x, 400, 2);
    l->set_horizontal_alignment(HAlign::Center);
    auto centre = drawn(*l);
    EXPECT_NEAR(centre[0].dest.center().x, 200, 2);
}

TEST_F(TextControlsTest, KeyedTextFollowsTheLocaleAtOnce) {
    // The tree owns the service; the pointer kept here is only for switching the locale later.
    auto* translation = h.tree().add_service(std::make_unique<Translation>(ContentPaths(XENOPSY_CONTENT_DIR)));
    auto* keyed = make<Label>("Keyed");
    keyed->set_text_key("SETTINGS");
    // Holds the same letters as the key but as plain text, which shows that only set_text_key()
    // leads to a lookup.
    auto* plain = make<Label>("Plain", "SETTINGS");
    settle();
    EXPECT_EQ(keyed->get_shown_text(), "Settings");
    auto before = drawn(*keyed);
    translation->set_locale("ru");
    // Read with no settle() in between: the switch must reach the text at once, not at the next
    // layout.
    EXPECT_EQ(keyed->get_shown_text(), "Настройки");
    EXPECT_EQ(plain->get_shown_text(), "SETTINGS");
    auto after = drawn(*keyed);
    ASSERT_EQ(after.size(), 1u);
    // The new words need another picture of another size; reusing the cached one would leave the
    // old language on screen.
    EXPECT_NE(after[0].texture, before[0].texture);
    EXPECT_NE(after[0].dest.size, before[0].dest.size);
}

TEST_F(TextControlsTest, ThemeFileGivesThePalette) {
    FaultLog log;
    Theme theme = Theme::load(std::string(XENOPSY_CONTENT_DIR) + "/ui/theme.json", Theme::FILE, log);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(theme.font_color, Color::hex("48c6c9"));
    EXPECT_EQ(theme.font_hover_color, Color::hex("c9bc53"));
    EXPECT_EQ(theme.button_normal.content_margin, (Sides{18, 6, 18, 6}));
    // The log is shared with the first load, which left it empty, so the single fault belongs to
    // this one. It carries the name given as the second argument, and the theme falls back to the
    // defaults.
    Theme bad = Theme::load(std::string(XENOPSY_TEST_DATA_DIR) + "/missing_theme.json", "missing_theme.json", log);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.faults()[0].file, "missing_theme.json");
    EXPECT_EQ(bad.font_color, Theme::defaults().font_color);
}

}  // namespace
}  // namespace engine::testing
