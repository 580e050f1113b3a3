#pragma once
// The save file in its folder. Writes replace it durably and keep the previous good
// file as a backup; a file that cannot be read is never overwritten: it is moved aside
// under a name that says so, and the backup, when it reads, takes its place.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/durable_file.h"
#include "game/records/save_data.h"

namespace xenopsy {

class SaveFile {
public:
    static constexpr const char* FILE_NAME = "save_data.dat";
    static constexpr const char* BACKUP_NAME = "save_data.dat.bak";
    static constexpr const char* SET_ASIDE_STEM = "save_data.unreadable";
    // A playthrough of every day is well under a megabyte; a larger file is not ours.
    static constexpr std::size_t MAX_BYTES = 32u << 20;

    explicit SaveFile(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path() const { return folder_ / FILE_NAME; }
    std::filesystem::path backup_path() const { return folder_ / BACKUP_NAME; }

    // What a load found. No data and no set-aside: there was no file.
    struct Loaded {
        std::optional<SaveData> data;
        // Where an unreadable file was kept (nothing when it could not be moved), and why it was refused.
        std::optional<std::filesystem::path> set_aside;
        std::string problem;
        bool from_backup = false;
    };
    Loaded load(const ItemTable& items);

    // Nothing on success. On failure the file (and its backup) are as they were.
    std::optional<engine::FileError> write(const std::string& bytes);

private:
    std::optional<SaveData> read_valid(const std::filesystem::path& path, const ItemTable& items, std::string& problem,
                                       std::string* bytes = nullptr) const;
    std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path) const;
    void remove_stale_temporaries() const;

    std::filesystem::path folder_;
    // An unreadable file that could not be moved aside: writing would overwrite it.
    bool unreadable_in_place_ = false;
    // The contents of the file as last read back valid: the only bytes a backup is made from.
    std::optional<std::string> good_bytes_;
};

}  // namespace xenopsy
