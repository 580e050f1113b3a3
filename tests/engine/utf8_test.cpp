/*
 * Checks that decoding UTF-8 and encoding it again gives back the same text, that malformed bytes
 * turn into U+FFFD, and that upper-casing handles accented Latin and Cyrillic letters.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    const std::string text = "Aé Ж 日 ❌ 🔽";
    EXPECT_EQ(utf8_decode(text), (std::u32string{U'A', 0xE9, U' ', 0x416, U' ', 0x65E5, U' ', 0x274C, U' ', 0x1F53D}));
    EXPECT_EQ(utf8_encode(utf8_decode(text)), text);
    // A stray continuation byte, a cut sequence, an overlong '/', and a surrogate.
    EXPECT_EQ(utf8_decode("a\x80"
                          "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
    // Each bad byte gets its own replacement, so two bytes give two.
    EXPECT_EQ(utf8_decode("\xE6\x97"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(utf8_decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(utf8_decode("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(Utf8, CapitalisesTheScriptsOfOurLocales) {
    EXPECT_EQ(utf8_to_upper("Configuración, pequeño"), "CONFIGURACIÓN, PEQUEÑO");
    EXPECT_EQ(utf8_to_upper("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(utf8_to_upper("съешь ещё этих булок"), "СЪЕШЬ ЕЩЁ ЭТИХ БУЛОК");
    // Characters without case pass through, and so does ß.
    EXPECT_EQ(utf8_to_upper("設定 and 设置 ß"), "設定 AND 设置 ß");
}
