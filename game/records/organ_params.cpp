/*
 * Builds capitalised organ names from the enum member names.
 */
#include "game/records/organ_params.h"

#include <cctype>

namespace xenopsy {

std::string organ_name_upper(OrganParams::TYPES type) {
    std::string name(enum_name(type));
    // toupper is undefined for negative char values, hence the unsigned cast.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string OrganParams::str_name() const { return organ_name_upper(type); }

}  // namespace xenopsy
