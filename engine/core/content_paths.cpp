/*
 * Turns resource paths from code into existing files below one root folder. The root is stored in
 * canonical form, because the containment test canonicalises each candidate and compares the two.
 * resolve_or_report wraps resolve, which accepts a candidate only if it is a regular file and
 * passes that test.
 */
#include "engine/core/content_paths.h"

#include <cstdio>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

ContentPaths::ContentPaths(fs::path root) {
    std::error_code ec;
    root_ = fs::weakly_canonical(root, ec);
    if (ec) root_ = std::move(root);
}

bool ContentPaths::is_inside_root(const fs::path& path) const {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(path, ec);
    if (ec) return false;
    // Whole components are compared: with root /data/content, the path /data/content2/a.png fails
    // at content2, though a string prefix test would pass it.
    auto r = root_.begin(), p = canonical.begin();
    for (; r != root_.end(); ++r, ++p)
        if (p == canonical.end() || *p != *r) return false;
    return true;
}

std::optional<fs::path> ContentPaths::resolve(std::string_view path, const std::vector<std::string>& extensions) const {
    if (path.empty()) return std::nullopt;
    // Written paths may carry an engine-style prefix.
    if (path.starts_with("res://")) path.remove_prefix(6);
    fs::path relative{std::string(path)};
    // Joining an absolute path with / would discard root_.
    if (relative.is_absolute()) return std::nullopt;
    fs::path base = root_ / relative;
    std::error_code ec;
    auto usable = [&](const fs::path& candidate) {
        return fs::is_regular_file(candidate, ec) && is_inside_root(candidate);
    };
    if (extensions.empty()) return usable(base) ? std::optional<fs::path>(base) : std::nullopt;
    fs::path stem = base;
    // Only the last extension goes: "a.b.png" becomes "a.b", then ".svg" makes "a.b.svg".
    stem.replace_extension();
    for (const std::string& ext : extensions) {
        fs::path candidate = stem;
        candidate += ext;
        if (usable(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> ContentPaths::resolve_or_report(std::string_view path,
                                                        const std::vector<std::string>& extensions) const {
    auto found = resolve(path, extensions);
    if (!found) std::fprintf(stderr, "MISSING RESOURCE: %.*s\n", int(path.size()), path.data());
    return found;
}

}  // namespace engine
