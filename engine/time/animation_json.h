#pragma once
// Reads named animations from content. The format, one object per animation:
//
//   {
//     "fade_to_black": {
//       "length": 0.5,                  // seconds
//       "loop": false,                  // optional, false by default
//       "tracks": [
//         { "path": "..",               // node relative to the player (optional, "..")
//           "property": "modulate:a",   // a built-in or bound property name
//           "keys": [
//             { "time": 0, "value": 0, "trans": "sine", "ease": "in_out" },
//             { "time": 0.5, "value": 1 } ] } ],
//       "callbacks": [ { "time": 0.5, "name": "faded" } ]   // optional
//     }
//   }
//
// A key's "trans" and "ease" shape the move to the next key (linear by default).
// Values: true/false (bool), a number (float), [x, y] (Vec2), [r, g, b], [r, g, b, a]
// or "#rrggbb[aa]" (Color); every key of a track holds the same kind. A fault prints
// one line naming the source and the field and drops that key, track or animation.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/time/animation.h"

namespace engine {

std::map<std::string, Animation> parse_animations(const nlohmann::json& data, std::string_view source);
// Reads the file (comments allowed); an unreadable file prints one line and gives none.
std::map<std::string, Animation> load_animations_file(const std::filesystem::path& path);

}  // namespace engine
