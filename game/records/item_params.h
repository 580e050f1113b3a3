#pragma once
// An item found on or in a body: a data file to upload, the job chip, an artifact,
// trash or an immortality piece. Rules and quests match on its kind and name.

#include <string>
#include <vector>

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct ItemParams {
    XENOPSY_ENUM(TYPES, NONE, FILE, JOB_CHIP, ARTIFACT, TRASH, IMMORTALITY)

    // The record's id in the catalogue: the name a day, an uploaded file or a save uses.
    std::string id;
    std::string name;
    std::string desc;
    std::string image;
    TYPES type = TYPES::NONE;
    // The messages an uploaded file reads as.
    std::vector<std::string> message;

    const std::string& str_name() const { return name; }
};

}  // namespace xenopsy
