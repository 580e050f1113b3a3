/*
 * Parses hex colour text into a Color, two digits a channel, with wrappers that replace a failed
 * parse by a fallback colour.
 */
#include "engine/core/math.h"

namespace engine {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" fills 255, 128 and 0 and
    // leaves the fourth byte alone.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::hex(std::string_view text, Color fallback) { return from_hex(text).value_or(fallback); }

Color Color::hex(std::string_view text) { return hex(text, WHITE); }

}  // namespace engine
