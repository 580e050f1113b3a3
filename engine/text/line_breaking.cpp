/*
 * Marks where a line may start by looking at each character and the one before it: a space decides
 * first, then CJK characters with the two punctuation lists, and other pairs stay together.
 */
#include "engine/text/line_breaking.h"

namespace engine {

namespace {
constexpr std::u32string_view NO_BREAK_BEFORE =
    U"、。，．！？：；）」』】〕〉》〙〗ー・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥々!),.:;?]}";
constexpr std::u32string_view NO_BREAK_AFTER = U"（「『【〔〈《〘〖([{";
}  // namespace

bool is_space(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool is_cjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

std::vector<bool> break_opportunities(std::u32string_view text) {
    std::vector<bool> breaks(text.size(), false);
    // Starts at 1, so breaks[0] stays false and empty text gives an empty result.
    for (size_t i = 1; i < text.size(); ++i) {
        char32_t prev = text[i - 1], cur = text[i];
        if (is_space(cur)) continue;  // spaces stay at the end of the line they follow
        if (is_space(prev)) {
            breaks[i] = true;
        } else if (is_cjk(prev) || is_cjk(cur)) {
            // In "日本。" a line may start at "本" but not at "。", which is in NO_BREAK_BEFORE.
            breaks[i] = NO_BREAK_BEFORE.find(cur) == std::u32string_view::npos &&
                        NO_BREAK_AFTER.find(prev) == std::u32string_view::npos;
        }
    }
    return breaks;
}

}  // namespace engine
