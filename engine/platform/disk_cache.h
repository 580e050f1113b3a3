#pragma once
// Derived data kept between runs (rasters of pictures, synthesised sounds) in the
// user's cache folder, one file per entry, named by a hash of the entry's key. The
// key names everything the data was made from (the source's content hash, the
// size, the library versions), and is stored in the file too, so a stale or
// colliding file is never taken for another. A file that does not read back whole
// counts as absent; writes go to a temporary file renamed into place, so readers
// on other threads or in other runs never see half a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// FNV-1a over the bytes: stable across runs and builds, unlike std::hash.
uint64_t content_hash(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325ull);

class DiskCache {
public:
    // $XDG_CACHE_HOME/<app>, else ~/.cache/<app>; nullopt when neither is set (or
    // XDG_CACHE_HOME is relative and there is no home): a shared folder such as /tmp
    // could be prepared by another user, so then nothing is cached.
    static std::optional<std::filesystem::path> user_folder(const char* xdg_cache_home, const char* home,
                                                            std::string_view app);

    // No folder: an empty cache that keeps nothing.
    explicit DiskCache(std::optional<std::filesystem::path> folder = std::nullopt);

    bool enabled() const { return folder_.has_value(); }
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

    // --- entries; safe to call from several threads at once
    std::optional<std::vector<uint8_t>> read(std::string_view key) const;
    // A failed write is reported once for the run and otherwise ignored: caching is an aid.
    void write(std::string_view key, const void* data, size_t size) const;

private:
    std::filesystem::path file_of(std::string_view key) const;

    std::optional<std::filesystem::path> folder_;
};

}  // namespace engine
