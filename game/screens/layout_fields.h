#pragma once
// Field reads that screen layouts need besides those of every record: a point
// written [x, y] and a colour written "#rrggbb". Faults name the file and field.

#include <string_view>

#include "engine/core/math.h"
#include "game/records/json_record.h"

namespace xenopsy {

bool read_vec2(JsonRecord& record, std::string_view key, engine::Vec2& out, bool required = true);
bool read_color(JsonRecord& record, std::string_view key, engine::Color& out, bool required = true);

}  // namespace xenopsy
