#pragma once
// The pictures that code names, as opposed to those content names. Code names a
// picture only through a `PicturePath` constant, and making the constant registers it
// with the place it was declared, so the content check sees every path a screen can
// load without anyone keeping a list:
//
//     static inline const PicturePath TABLE{"images/level/table.png"};
//     resources.load_texture(TABLE);
//
// Declare them at namespace or class scope (made once, before main); every object of
// the game library is linked into the game and the tests, so none is left out.

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace xenopsy {

class PicturePath {
public:
    explicit PicturePath(std::string_view path, std::source_location where = std::source_location::current());
    ~PicturePath();
    PicturePath(const PicturePath&) = delete;
    PicturePath& operator=(const PicturePath&) = delete;

    const std::string& path() const { return path_; }
    operator std::string_view() const { return path_; }
    // "game/level/table.cpp:12", where the constant was declared.
    const std::string& declared_at() const { return declared_at_; }

private:
    std::string path_;
    std::string declared_at_;
};

// Every constant alive, in the order they were made.
const std::vector<const PicturePath*>& code_picture_paths();

}  // namespace xenopsy
