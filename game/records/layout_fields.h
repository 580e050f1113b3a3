#pragma once
// What screen layouts share: the canvas they cover, and how far from it a place may lie.

#include <string>
#include <utility>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"

namespace xenopsy {

// The whole canvas, for screens and overlays that cover it.
engine::Vec2 canvas_size();

// Places and sizes of a screen layout: a few canvases either way, never a wild number.
inline constexpr engine::Limits<float> SCREEN_PLACE{-8000, 8000};

// A rectangle written [x, y, width, height] within SCREEN_PLACE; false (after a fault) otherwise.
bool read_rect(engine::ContentReader& record, std::string_view key, engine::Rect2& out);

// The pictures a layout names (field, path), for the content check: one fault for each missing.
using LayoutPictures = std::vector<std::pair<std::string, std::string>>;
void check_layout_pictures(const engine::ContentPaths& paths, const char* file, const LayoutPictures& pictures,
                           engine::FaultLog& log);

}  // namespace xenopsy
