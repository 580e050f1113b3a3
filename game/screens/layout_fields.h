#pragma once
// What screen layouts share: the canvas they cover, and the field reads they need
// besides those of every record, a point written [x, y] and a colour written
// "#rrggbb". Faults name the file and field.

#include <string_view>

#include "engine/core/math.h"
#include "game/records/json_record.h"

namespace xenopsy {

// The whole canvas, for screens and overlays that cover it.
engine::Vec2 canvas_size();

bool read_vec2(JsonRecord& record, std::string_view key, engine::Vec2& out, bool required = true);
bool read_color(JsonRecord& record, std::string_view key, engine::Color& out, bool required = true);

}  // namespace xenopsy
