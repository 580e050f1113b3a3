/*
 * Reads and replaces the save file in one folder, keeping a backup beside it. load fills
 * good_bytes_ with the exact text of a valid file; write copies that text to the backup before
 * replacing the main file, then updates it from what it reads back. load should come before write,
 * because it also sets the flag that blocks writing over an unreadable file.
 */
#include "game/records/save_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace xenopsy {

SaveFile::SaveFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

// A missing file returns nothing and leaves `problem` untouched, which tells it apart from a
// refused one. `bytes` may be null and is filled only on success.
std::optional<SaveData> SaveFile::read_valid(const std::filesystem::path& file, const ItemTable& items,
                                             std::string& problem, std::string* bytes) const {
    engine::FileRead read = engine::read_file_bounded(file, MAX_BYTES);
    switch (read.status) {
        case engine::FileRead::Status::missing:
            return std::nullopt;
        case engine::FileRead::Status::too_large:
            problem = "larger than " + std::to_string(MAX_BYTES) + " bytes";
            return std::nullopt;
        case engine::FileRead::Status::unreadable:
            problem = read.error.what;
            return std::nullopt;
        case engine::FileRead::Status::ok:
            break;
    }
    auto data = decode_save(read.bytes, items, problem);
    if (data && bytes) *bytes = std::move(read.bytes);
    return data;
}

SaveFile::Loaded SaveFile::load(const ItemTable& items) {
    remove_stale_temporaries();
    Loaded loaded;
    good_bytes_.reset();
    unreadable_in_place_ = false;
    std::string bytes;
    std::error_code ec;
    // Anything but a clear not_found counts as present, including a broken link or a failed query,
    // so such a path is not mistaken for a fresh start.
    const bool exists = std::filesystem::symlink_status(path(), ec).type() != std::filesystem::file_type::not_found;
    if (!exists) return loaded;
    if ((loaded.data = read_valid(path(), items, loaded.problem, &bytes))) {
        good_bytes_ = std::move(bytes);
        return loaded;
    }
    // Kept whole for the player (or us) to look at; then the last good one, if it reads.
    loaded.set_aside = move_aside(path());
    unreadable_in_place_ = !loaded.set_aside;
    std::string backup_problem;
    // good_bytes_ stays empty here, so the next write leaves the backup untouched while it
    // replaces the main file.
    if ((loaded.data = read_valid(backup_path(), items, backup_problem))) loaded.from_backup = true;
    return loaded;
}

// After saves A, B and C in turn, the main file holds C and the backup B. Equal bytes skip the
// backup step, so saving C twice does not push B out.
std::optional<engine::FileError> SaveFile::write(const std::string& bytes) {
    if (unreadable_in_place_) return engine::FileError{EEXIST, "an unreadable save file could not be moved aside"};
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // The backup is always a file that read back valid, so it is one a load can start from.
    if (good_bytes_ && *good_bytes_ != bytes)
        if (auto error = engine::replace_file_durably(backup_path(), *good_bytes_)) return error;
    if (auto error = engine::replace_file_durably(path(), bytes)) return error;
    engine::FileRead back = engine::read_file_bounded(path(), MAX_BYTES);
    if (back.status == engine::FileRead::Status::ok && back.bytes == bytes)
        good_bytes_ = bytes;
    else
        good_bytes_.reset();
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::move_aside(const std::filesystem::path& file) const {
    // The time in the name orders the kept files; a number keeps two in one second apart.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    for (int n = 0; n < 1000; ++n) {
        std::string name = std::string(SET_ASIDE_STEM) + "-" + stamp + (n ? "-" + std::to_string(n) : "") + ".dat";
        std::filesystem::path target = folder_ / name;
        std::error_code ec;
        // rename would replace an existing file on POSIX, hence the search for a free name: no
        // suffix first, then -1, -2 and so on.
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            std::fprintf(stderr, "SAVE FILE NOT MOVED ASIDE: %s: %s\n", file.c_str(), ec.message().c_str());
            return std::nullopt;
        }
        return target;
    }
    return std::nullopt;
}

void SaveFile::remove_stale_temporaries() const {
    // Left by a writer that was stopped before its rename; never read.
    std::error_code ec;
    const std::string prefix = std::string(FILE_NAME) + ".tmp";
    const std::string backup_prefix = std::string(BACKUP_NAME) + ".tmp";
    // With an error code given, a folder that cannot be opened yields an empty range, so a first
    // run passes through without an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) || name.starts_with(backup_prefix)) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace xenopsy
