/*
 * Cuts a comma-separated member list into trimmed names. A name's position is later used as its
 * member's number, so members must count up from 0 without gaps.
 */
#include "engine/content/named_enum.h"

namespace engine::enum_detail {

// The names are views into `list`, so its text must outlive them.
std::vector<std::string_view> split_member_list(std::string_view list) {
    std::vector<std::string_view> names;
    auto trim = [](std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.remove_suffix(1);
        return text;
    };
    while (!list.empty()) {
        const auto comma = list.find(',');
        names.push_back(trim(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace engine::enum_detail
