#pragma once
// Catalogue enumerations are stored by number and written by name in content, so each
// one is declared once with `XENOPSY_ENUM` inside its record: the members in their
// binding order, and a hidden function with their names that the lookups below find.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xenopsy {

namespace enum_detail {

// Splits "NONE, TORSO_1, HEAD_1" (the stringised member list) into names.
std::vector<std::string_view> split_member_list(std::string_view list);

template <typename E>
const std::vector<std::string_view>& names() {
    static const std::vector<std::string_view> parsed = split_member_list(enum_member_list(E{}));
    return parsed;
}

}  // namespace enum_detail

// Declares `enum class Name` and the list of its member names, inside a record.
#define XENOPSY_ENUM(Name, ...)   \
    enum class Name { __VA_ARGS__ }; \
    friend constexpr std::string_view enum_member_list(Name) { return #__VA_ARGS__; }

// Number of members of E.
template <typename E>
std::size_t enum_count() {
    return enum_detail::names<E>().size();
}

// Every member of E in order.
template <typename E>
std::vector<E> enum_members() {
    std::vector<E> all;
    for (std::size_t i = 0; i < enum_count<E>(); ++i) all.push_back(static_cast<E>(i));
    return all;
}

// The member name as written in the declaration; "" for a number outside the enumeration.
template <typename E>
std::string_view enum_name(E value) {
    const auto& all = enum_detail::names<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < all.size() ? all[index] : std::string_view{};
}

// The member with this exact name, or nullopt.
template <typename E>
std::optional<E> enum_from_name(std::string_view name) {
    const auto& all = enum_detail::names<E>();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// The member with this stored number, or nullopt.
template <typename E>
std::optional<E> enum_from_number(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= enum_count<E>()) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace xenopsy
