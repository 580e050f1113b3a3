/*
 * Turns text into a Color, by name first and as hex after that. parse_color passes the text to
 * named_color, which lowers its case and does a binary search in a sorted table. Only when that
 * finds nothing does the text go to Color::from_hex.
 */
#include "engine/text/named_colors.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {
struct NamedColor {
    std::string_view name;
    // Packed as 0xRRGGBB, with no alpha.
    uint32_t rgb;
};

// Sorted by name for the binary search.
constexpr NamedColor NAMES[] = {
    {"aqua", 0x00ffff},      {"aquamarine", 0x7fffd4},  {"beige", 0xf5f5dc},       {"black", 0x000000},
    {"blue", 0x0000ff},      {"brown", 0xa52a2a},       {"chartreuse", 0x7fff00},  {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},     {"crimson", 0xdc143c},     {"cyan", 0x00ffff},        {"darkblue", 0x00008b},
    {"darkgray", 0xa9a9a9},  {"darkgreen", 0x006400},   {"darkgrey", 0xa9a9a9},    {"darkorange", 0xff8c00},
    {"darkred", 0x8b0000},   {"deeppink", 0xff1493},    {"deepskyblue", 0x00bfff}, {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222}, {"fuchsia", 0xff00ff},     {"gold", 0xffd700},        {"goldenrod", 0xdaa520},
    {"gray", 0x808080},      {"green", 0x008000},       {"grey", 0x808080},        {"hotpink", 0xff69b4},
    {"indigo", 0x4b0082},    {"ivory", 0xfffff0},       {"khaki", 0xf0e68c},       {"lavender", 0xe6e6fa},
    {"lightblue", 0xadd8e6}, {"lightgray", 0xd3d3d3},   {"lightgreen", 0x90ee90},  {"lightgrey", 0xd3d3d3},
    {"lime", 0x00ff00},      {"limegreen", 0x32cd32},   {"magenta", 0xff00ff},     {"maroon", 0x800000},
    {"navy", 0x000080},      {"olive", 0x808000},       {"orange", 0xffa500},      {"orangered", 0xff4500},
    {"orchid", 0xda70d6},    {"peru", 0xcd853f},        {"pink", 0xffc0cb},        {"plum", 0xdda0dd},
    {"purple", 0x800080},    {"red", 0xff0000},         {"royalblue", 0x4169e1},   {"salmon", 0xfa8072},
    {"seagreen", 0x2e8b57},  {"sienna", 0xa0522d},      {"silver", 0xc0c0c0},      {"skyblue", 0x87ceeb},
    {"slategray", 0x708090}, {"springgreen", 0x00ff7f}, {"steelblue", 0x4682b4},   {"tan", 0xd2b48c},
    {"teal", 0x008080},      {"tomato", 0xff6347},      {"turquoise", 0x40e0d0},   {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},     {"white", 0xffffff},       {"yellow", 0xffff00},      {"yellowgreen", 0x9acd32},
};
// A new name in the wrong place stops the build; otherwise the search could miss names that are in
// the table. "darkgreen" belongs between "darkgray" and "darkgrey".
static_assert(std::is_sorted(std::begin(NAMES), std::end(NAMES),
                             [](const NamedColor& a, const NamedColor& b) { return a.name < b.name; }));
}  // namespace

std::optional<Color> named_color(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Answered before the search, since table entries cannot express alpha.
    if (lower == "transparent") return TRANSPARENT;
    auto it = std::lower_bound(std::begin(NAMES), std::end(NAMES), lower,
                               [](const NamedColor& c, const std::string& n) { return c.name < n; });
    // lower_bound gives the first name not less than the one asked for, so "bluish" lands on
    // "brown" and must be compared; a name after "yellowgreen" gives the end.
    if (it == std::end(NAMES) || it->name != lower) return std::nullopt;
    // Each cast keeps the low 8 bits: 0xff6347 for "tomato" splits into 0xff, 0x63 and 0x47.
    return Color::rgba8(uint8_t(it->rgb >> 16), uint8_t(it->rgb >> 8), uint8_t(it->rgb));
}

std::optional<Color> parse_color(std::string_view text) {
    if (auto named = named_color(text)) return named;
    return Color::from_hex(text);
}

}  // namespace engine
