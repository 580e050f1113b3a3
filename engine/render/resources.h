#pragma once
// Loads pictures by the path the code writes ("images/level/lever_off.png"): the SVG
// of that stem wins over a PNG. Each path is loaded once and shared; a missing one
// is reported once and stays null, and a null texture draws nothing.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/content_paths.h"

namespace engine {

class DiskCache;
class Texture;

class Resources {
public:
    // Rasters of SVG pictures are kept in `disk` between runs when it is given.
    explicit Resources(ContentPaths paths, std::shared_ptr<const DiskCache> disk = nullptr)
        : paths_(std::move(paths)), disk_(std::move(disk)) {}

    std::shared_ptr<Texture> load_texture(std::string_view path);
    // Every path asked for so far, found or not (benchmarks redraw the same pictures).
    std::vector<std::string> loaded_paths() const;
    const ContentPaths& paths() const { return paths_; }

private:
    ContentPaths paths_;
    std::shared_ptr<const DiskCache> disk_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;  // null when missing
};

}  // namespace engine
