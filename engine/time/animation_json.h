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
// or "#rrggbb[aa]" (Color); every key of a track holds the same kind. Times and
// lengths lie between 0 and 3600 s. A fault (an unknown field too) is one line naming
// the file and the field, and drops that key, track or animation.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"
#include "engine/time/animation.h"

namespace engine {

std::map<std::string, Animation> parse_animations(ContentReader& data);
// Reads the file (comments allowed); `label` names it in faults. An unreadable file gives none.
std::map<std::string, Animation> load_animations_file(const std::filesystem::path& path, const std::string& label,
                                                      FaultLog& log);

}  // namespace engine
