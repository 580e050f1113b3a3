#pragma once
// Finds the file of an installed font family through fontconfig. Families are
// asked for by name: a generic query such as "sans-serif:lang=ja" picks whatever
// the machine prefers, which may lack the forms our texts need.

#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
};

// The face of `family` in the given weight; nullopt when fontconfig only offers a
// substitute from another family, or (for bold) only a regular weight.
std::optional<FontFile> find_font_file(const std::string& family, bool bold);

}  // namespace engine
