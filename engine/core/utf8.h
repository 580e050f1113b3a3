#pragma once
// UTF-8 to code points and back, and capitals. Text lives as UTF-8 everywhere; the font code
// needs code points to ask each face which characters it has. Malformed bytes
// decode to U+FFFD so that bad content shows a replacement box instead of vanishing.

#include <string>
#include <string_view>

namespace engine {

std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
void utf8_append(std::string& out, char32_t cp);

// Capitals for the scripts of our locales (Latin with its accents, Cyrillic);
// other characters (CJK, ß) are kept.
char32_t to_upper(char32_t cp);
std::string utf8_to_upper(std::string_view text);

}  // namespace engine
