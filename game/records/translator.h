#pragma once
// Texts the catalogue shows are often translations of keys. The records take the
// translation as a function so they stay free of the engine's translation service;
// the game's `Data` passes the real one.

#include <functional>
#include <string>
#include <string_view>

namespace xenopsy {

using Translator = std::function<std::string(std::string_view key)>;

// Shows every key as itself, as a missing translation does.
inline std::string untranslated(std::string_view key) { return std::string(key); }

}  // namespace xenopsy
