#include "game/records/code_constant.h"

namespace xenopsy::detail {

std::string declaration_place(const std::source_location& where) {
    // This file sits at game/records/: what precedes that is the project's top.
    const std::string_view self = std::source_location::current().file_name();
    const std::string_view tail = "game/records/code_constant.cpp";
    std::string_view file = where.file_name();
    if (self.ends_with(tail)) {
        const std::string_view top = self.substr(0, self.size() - tail.size());
        if (file.starts_with(top)) file.remove_prefix(top.size());
    }
    return std::string(file) + ":" + std::to_string(where.line());
}

}  // namespace xenopsy::detail
