/*
 * Converts between UTF-8 and code points and maps letters to capitals. Decoding checks each
 * sequence and puts U+FFFD in place of what is malformed, and encoding does the same for values
 * that are not characters, so bad input never stops either. Capitals are found by arithmetic on
 * code point ranges, one code point for one, and text passes through decode, to_upper and append
 * in turn.
 */
#include "engine/core/utf8.h"

namespace engine {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII, and bytes from
    // F5 up because they would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
}  // namespace

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int len = sequence_length(lead);
        // A sequence cut off by the end of the text is caught here, before the loop below could
        // read past it.
        if (len == 0 || i + len > text.size()) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        // The shift leaves just the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < smallest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out.push_back(REPLACEMENT);
            // Skips the lead byte alone, so a good character right after it survives: C3 41
            // decodes to U+FFFD and 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void utf8_append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) utf8_append(out, cp);
    return out;
}

char32_t to_upper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    if (cp < 0xE0) return cp;
    // 0xF7 is the division sign, which sits among the small letters but has no capital.
    if (cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp == 0xFF) return 0x178;
    // Latin Extended-A pairs: upper case first, except in the two ranges where it is second.
    if (cp >= 0x100 && cp <= 0x17F) {
        // The dotless i and the long s have capitals in ASCII, so they must leave before the
        // parity rule, which would turn them into 0x130 and 0x17E.
        if (cp == 0x131) return 'I';
        if (cp == 0x17F) return 'S';
        bool odd_upper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        if (cp == 0x138 || cp == 0x149 || cp == 0x130) return cp;
        // Here capitals are odd, so 0x13A becomes 0x139; elsewhere in the block they are even, so
        // 0x101 becomes 0x100.
        if (odd_upper) return (cp % 2 == 0) ? cp - 1 : cp;
        return (cp % 2 == 1) ? cp - 1 : cp;
    }
    if (cp >= 0x430 && cp <= 0x44F) return cp - 32;
    if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
    // Capitals are even in these pairs, so clearing the lowest bit maps 0x491 to 0x490 and leaves
    // a capital as it is.
    if ((cp >= 0x460 && cp <= 0x481) || (cp >= 0x48A && cp <= 0x4BF)) return cp & ~char32_t(1);
    return cp;
}

// The byte length can change: a dotless i shrinks from two bytes to one, and a stray byte grows
// into the three of U+FFFD.
std::string utf8_to_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : utf8_decode(text)) utf8_append(out, to_upper(cp));
    return out;
}

}  // namespace engine
