#pragma once
// Enumerations stored by number and written by name: each is declared once with
// `NAMED_ENUM` inside a record or class, the members in their binding order and a
// hidden function with their names that the lookups below (and the content reader)
// find.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace enum_detail {

// Splits "NONE, TORSO_1, HEAD_1" (the stringised member list) into names.
std::vector<std::string_view> split_member_list(std::string_view list);

}  // namespace enum_detail

// Declares `enum class Name` and the list of its member names, inside a class.
#define NAMED_ENUM(Name, ...)        \
    enum class Name { __VA_ARGS__ }; \
    friend constexpr std::string_view enum_member_list(Name) { return #__VA_ARGS__; }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { enum_member_list(e) } -> std::convertible_to<std::string_view>;
};

// The member names of E in order.
template <NamedEnum E>
const std::vector<std::string_view>& enum_names() {
    static const std::vector<std::string_view> parsed = enum_detail::split_member_list(enum_member_list(E{}));
    return parsed;
}

// Number of members of E.
template <NamedEnum E>
std::size_t enum_count() {
    return enum_names<E>().size();
}

// Every member of E in order.
template <NamedEnum E>
std::vector<E> enum_members() {
    std::vector<E> all;
    for (std::size_t i = 0; i < enum_count<E>(); ++i) all.push_back(static_cast<E>(i));
    return all;
}

// The member name as written in the declaration; "" for a number outside the enumeration.
template <NamedEnum E>
std::string_view enum_name(E value) {
    const auto& all = enum_names<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < all.size() ? all[index] : std::string_view{};
}

// The member with this exact name, or nullopt.
template <NamedEnum E>
std::optional<E> enum_from_name(std::string_view name) {
    const auto& all = enum_names<E>();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// The member with this stored number, or nullopt.
template <NamedEnum E>
std::optional<E> enum_from_number(long long number) {
    if (number < 0 || static_cast<std::size_t>(number) >= enum_count<E>()) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace engine
