#pragma once
// Opens one JSON content file (comments allowed) by its path inside the content folder
// for the engine's content reader. A missing or malformed file is one fault naming it;
// the caller loads the rest.

#include <string>

#include "engine/content/content_reader.h"
#include "engine/core/content_paths.h"

namespace xenopsy {

// Null after a fault.
engine::ContentDocument read_content_file(const engine::ContentPaths& paths, const std::string& file,
                                          engine::FaultLog& log);

}  // namespace xenopsy
