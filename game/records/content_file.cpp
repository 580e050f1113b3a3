/*
 * Resolves a path inside the content folder and has the engine parse the file; an unresolved path
 * gives one fault and a null document.
 */
#include "game/records/content_file.h"

namespace xenopsy {

engine::ContentDocument read_content_file(const engine::ContentPaths& paths, const std::string& file,
                                          engine::FaultLog& log) {
    const auto resolved = paths.resolve(file);
    if (!resolved) {
        log.add(file, "", "file not found");
        return nullptr;
    }
    return engine::read_content(*resolved, file, log);
}

}  // namespace xenopsy
