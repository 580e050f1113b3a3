#pragma once
// A name that code uses and content must serve: a picture path, a translation key.
// Code names one only through such a constant, and making the constant registers it
// with the place it was declared, so the content check sees every name a screen can
// ask for without anyone keeping a list:
//
//     static inline const PicturePath TABLE{"images/level/table.png"};
//     resources.load_texture(TABLE);
//
// Declare them at namespace or class scope (made once, before main). The game library
// is an object library, so every constant is linked into the game and the tests.

#include <algorithm>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace xenopsy {

namespace detail {
// "game/level/table.cpp:12": the declaration, from the top of the project.
std::string declaration_place(const std::source_location& where);
}  // namespace detail

template <typename Kind>
class CodeConstant {
public:
    explicit CodeConstant(std::string_view value, std::source_location where = std::source_location::current())
        : value_(value), declared_at_(detail::declaration_place(where)) {
        registry().push_back(this);
    }
    ~CodeConstant() { std::erase(registry(), this); }
    CodeConstant(const CodeConstant&) = delete;
    CodeConstant& operator=(const CodeConstant&) = delete;

    const std::string& value() const { return value_; }
    operator std::string_view() const { return value_; }
    const std::string& declared_at() const { return declared_at_; }

    // Every constant of this kind alive, in the order they were made.
    static const std::vector<const CodeConstant*>& all() { return registry(); }

private:
    // Made on first use, so constants made before main in any order find it.
    static std::vector<const CodeConstant*>& registry() {
        static std::vector<const CodeConstant*> constants;
        return constants;
    }

    std::string value_;
    std::string declared_at_;
};

}  // namespace xenopsy
