#pragma once
// The mouse pointer's look, by name ("mouse.png", "hover.png", "grab.png",
// "cursor.png"): pictures under images/cursors/ with hotspots from
// images/cursors/hotspots.json. Headless, the name is only remembered.

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"

namespace engine {

class Cursors {
public:
    // `show`: make real SDL cursors (needs video); otherwise names are only kept.
    Cursors(ContentPaths paths, bool show);
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // A missing picture is reported once and leaves the system arrow showing.
    void set_cursor(const std::string& name);
    const std::string& current() const { return current_; }
    // The hotspot of a cursor picture, in its own pixels (0,0 when unlisted).
    Vec2 hotspot(const std::string& name) const;

    static constexpr const char* HOTSPOTS = "images/cursors/hotspots.json";
    // Picture stem to hotspot, as the file lists them; faults go to `log`.
    static std::unordered_map<std::string, Vec2> read_hotspots(const ContentPaths& paths, FaultLog& log);

private:
    SDL_Cursor* load(const std::string& name);

    ContentPaths paths_;
    bool show_;
    std::string current_;
    std::unordered_map<std::string, Vec2> hotspots_;
    std::unordered_map<std::string, SDL_Cursor*> cursors_;  // null when the picture is missing
};

}  // namespace engine
