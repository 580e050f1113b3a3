#pragma once
// The content the engine reads by itself, checked the way it reads it: every sound
// recipe under audio/, the theme, the cursor hotspots and the video clips.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"

namespace xenopsy {

void check_engine_content(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
