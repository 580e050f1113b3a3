#pragma once
// Replaces a file so that a crash, a kill or a full disk at any moment leaves either
// the old contents or the new ones, never a mix: the bytes go to a temporary file in
// the same folder, are synced, renamed over the target, and the folder is synced.
// Reading is bounded, so a huge file is refused before it is loaded.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FileError {
    // The errno value of the call that failed.
    int code = 0;
    std::string what;
};

// Nothing on success. On failure the target is untouched and the temporary is removed.
std::optional<FileError> replace_file_durably(const std::filesystem::path& target, const std::string& bytes);

// The whole file when it exists and holds at most `max_bytes`; else the reason.
struct FileRead {
    enum class Status { ok, missing, too_large, unreadable };
    Status status = Status::missing;
    std::string bytes;
    FileError error;
};
FileRead read_file_bounded(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace engine
