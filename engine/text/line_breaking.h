#pragma once
// Where a line may break: after spaces, and around CJK characters, which need no
// spaces between words. Closing punctuation never starts a line and opening
// punctuation never ends one.

#include <string_view>
#include <vector>

namespace engine {

bool is_space(char32_t cp);
bool is_cjk(char32_t cp);
// breaks[i] is true when a line may start at character i (never at 0).
std::vector<bool> break_opportunities(std::u32string_view text);

}  // namespace engine
