#pragma once
// Colours by the common web names ("yellow", "skyblue") and the hex forms the
// markup allows ("#48c6c9", "48c6c9", with optional alpha).

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A web colour name, any case; nullopt for an unknown name.
std::optional<Color> named_color(std::string_view name);
// A name or a hex colour; nullopt for anything else.
std::optional<Color> parse_color(std::string_view text);

}  // namespace engine
