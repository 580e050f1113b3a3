#pragma once
// Resolves a resource path as the code writes it ("images/level/lever_off.png",
// "audio/sounds/beam.ogg") to a file inside the content folder: the first existing
// file with the same stem and one of the given extensions, in their order. Paths
// that would leave the content folder are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentPaths {
public:
    explicit ContentPaths(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file for `path` with one of `extensions` (".svg", ".png" …) tried in order;
    // an empty list tries the path exactly as written. Nullopt when none exists or the
    // path escapes the root.
    std::optional<std::filesystem::path> resolve(std::string_view path,
                                                 const std::vector<std::string>& extensions = {}) const;
    // The same, printing one error line naming the path when nothing is found.
    std::optional<std::filesystem::path> resolve_or_report(std::string_view path,
                                                           const std::vector<std::string>& extensions = {}) const;
    // True when `path`, after canonicalisation, lies inside the root (component-wise).
    bool is_inside_root(const std::filesystem::path& path) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
