/*
 * Checks the rich text parser by turning its spans into short strings and comparing them with a
 * table of expected ones. Each row goes from markup through parse_rich_text and describe to a list
 * of strings, so both the places where text splits and the style of each piece are tested.
 * Separate tests cover the text with its tags removed and the reading of colour names and hex
 * digits.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/named_colors.h"

using namespace engine;

namespace {
// A span as "text|flags": b bold, u underline, C centred, c=rrggbb colour, w=amp/freq wave.
std::string describe(const RichSpan& s) {
    // Flags follow in a fixed order with nothing between them, so a bold centred span is "T|bC"
    // and an unstyled one ends at the bar.
    std::string out = s.text + "|";
    if (s.style.bold) out += "b";
    if (s.style.underline) out += "u";
    if (s.align == TextAlign::Center) out += "C";
    if (s.style.color) {
        char hex[16];
        // Alpha is left out, so spans that differ only in alpha look the same here.
        std::snprintf(hex, sizeof hex, "c=%02x%02x%02x", s.style.color->r8(), s.style.color->g8(), s.style.color->b8());
        out += hex;
    }
    // The casts drop any fraction: an amplitude of 20.7 would also read as 20.
    if (s.style.wave)
        out += "w=" + std::to_string(int(s.style.wave->amplitude)) + "/" + std::to_string(int(s.style.wave->frequency));
    return out;
}

std::vector<std::string> parsed(std::string_view markup) {
    std::vector<std::string> out;
    for (const RichSpan& s : parse_rich_text(markup).spans) out.push_back(describe(s));
    return out;
}

struct Case {
    const char* markup;
    std::vector<std::string> spans;
};
}  // namespace

TEST(RichText, ParsesTheMarkup) {
    // Order matters in the expected lists, and neighbours of one style must arrive as a single
    // span: "[lb]b[rb]" gives one "[b]", whose brackets are not read again as a tag.
    const Case cases[] = {
        {"plain text", {"plain text|"}},
        {"[b]bold[/b] normal", {"bold|b", " normal|"}},
        {"[b][u]both[/u]bold[/b]", {"both|bu", "bold|b"}},
        // closing out of order leaves the other tag open
        {"[b][u]x[/b]y[/u]z", {"x|bu", "y|u", "z|"}},
        {"[b]never closed", {"never closed|b"}},
        {"[color=yellow]y[/color]", {"y|c=ffff00"}},
        {"[color=YellowGreen]y", {"y|c=9acd32"}},
        // both hex forms give the same style, so the spans merge
        {"[color=#48c6c9]a[/color][color=48c6c9]b[/color]", {"ab|c=48c6c9"}},
        {"[color=red]a[color=blue]b[/color]c[/color]", {"a|c=ff0000", "b|c=0000ff", "c|c=ff0000"}},
        {"[wave]w[/wave]", {"w|w=20/5"}},
        {"[wave amp=50 freq=2]w[/wave]", {"w|w=50/2"}},
        {"[center]Title[/center]\nbody", {"Title|C", "\nbody|"}},
        {"[center][b]T[/b][/center]", {"T|bC"}},
        {"[lb]b[rb]", {"[b]|"}},
        {"a\r\nb", {"a\nb|"}},
        // unknown, malformed and unmatched tags stay as written
        {"[blink]x[/blink]", {"[blink]x[/blink]|"}},
        {"[color=nosuch]x", {"[color=nosuch]x|"}},
        {"[color]x[/color]", {"[color]x[/color]|"}},
        {"[wave amp=big]x", {"[wave amp=big]x|"}},
        {"[wave speed=2]x", {"[wave speed=2]x|"}},
        {"[b ]x", {"[b ]x|"}},
        {"x[/b]y", {"x[/b]y|"}},
        {"[b", {"[b|"}},
        {"a]b", {"a]b|"}},
        {"[[b]x]", {"[|", "x]|b"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.markup), c.spans) << c.markup;
}

TEST(RichText, PlainTextDropsTheMarkup) {
    // The underlining splits this title into several spans, so their texts must join without gaps
    // or extra spaces.
    EXPECT_EQ(parse_rich_text("[center][u]1[/u] ORGAN IN [u]A BODY PART[/u][/center]").plain_text(),
              "1 ORGAN IN A BODY PART");
}

TEST(RichText, ColoursByNameOrHex) {
    EXPECT_EQ(parse_color("white"), WHITE);
    EXPECT_EQ(parse_color("#c32050"), Color::rgba8(0xc3, 0x20, 0x50));
    // Eight digits put alpha last, here 0x80, and the leading # is optional.
    EXPECT_EQ(parse_color("c3205080"), Color::rgba8(0xc3, 0x20, 0x50, 0x80));
    EXPECT_EQ(parse_color("transparent"), TRANSPARENT);
    EXPECT_FALSE(parse_color("#c3205"));
    EXPECT_FALSE(parse_color("blurple"));
    EXPECT_FALSE(parse_color(""));
}
