#pragma once
// What the save file holds: the player's settings and one snapshot per day reached,
// with a format version. Written as readable JSON; read back only whole: a document
// that does not parse, has another version, lacks a key or holds a value out of its
// range is refused with the first fault, so a damaged file is never half-loaded.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/progress.h"
#include "game/records/progress_fields.h"

namespace xenopsy {

struct SaveData {
    static constexpr int VERSION = 1;
    static constexpr double DEFAULT_VOLUME_DB = -6;
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    std::map<int, std::shared_ptr<Progress>> progress;
    double sound = DEFAULT_VOLUME_DB;
    double music = DEFAULT_VOLUME_DB;
    double ambient = DEFAULT_VOLUME_DB;
    std::string language = DEFAULT_LANGUAGE;
};

std::string encode_save(const SaveData& data);

// The data, or nothing with `problem` naming the first fault.
std::optional<SaveData> decode_save(std::string_view text, const ItemTable& items, std::string& problem);

}  // namespace xenopsy
