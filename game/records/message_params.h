#pragma once
// One contact's lines on one day. The contact's name joins its records of different
// days into one thread and is the key of the thread's caption; a line may name a
// picture or a video to show in place of text.

#include <string>
#include <vector>

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct MessageParams {
    XENOPSY_ENUM(FRACTIONS, BOSS, POLICE, MAFIA, INSTITUTE, CORPORATION, UNKNOWN)

    std::string avatar;
    std::string contact_name;
    FRACTIONS fraction = FRACTIONS::UNKNOWN;
    std::vector<std::string> message;
    // The story quest the lines belong to, by its key; carried for the writers.
    std::string quest;
};

}  // namespace xenopsy
