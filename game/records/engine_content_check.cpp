/*
 * Runs the engine's own readers over the content on disk so that their faults land in the log. The
 * files are listed by folder and extension, and the loaded recipes, theme and hotspots are
 * dropped, since only the faults matter here.
 */
#include "game/records/engine_content_check.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_recipe.h"
#include "engine/render/cursors.h"
#include "engine/ui/theme.h"
#include "engine/video/ogv_decoder.h"

namespace xenopsy {

namespace {

namespace fs = std::filesystem;

// Files under `folder` of the content with `extension`, by their path inside it, sorted.
std::vector<std::string> files_in(const engine::ContentPaths& paths, const char* folder, const char* extension) {
    std::vector<std::string> found;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: the walk ends at once, the list stays
    // empty and no fault is logged.
    for (fs::recursive_directory_iterator it(paths.root() / folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == extension)
            found.push_back(it->path().lexically_relative(paths.root()).generic_string());
    // Directory order is unspecified, so sorting keeps the faults in the same order between runs.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

void check_engine_content(const engine::ContentPaths& paths, engine::FaultLog& log) {
    for (const std::string& recipe : files_in(paths, "audio", ".json"))
        engine::read_audio_recipe(paths.root() / recipe, recipe, log);
    if (const auto theme = paths.resolve(engine::Theme::FILE))
        engine::Theme::load(*theme, engine::Theme::FILE, log);
    else
        log.add(engine::Theme::FILE, "", "file not found");
    engine::Cursors::read_hotspots(paths, log);
    for (const std::string& clip : files_in(paths, "videos", ".ogv"))
        if (engine::OgvDecoder video; !video.open(paths.root() / clip)) log.add(clip, "", "not a playable Theora clip");
}

}  // namespace xenopsy
