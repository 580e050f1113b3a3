#include "game/records/picture_paths.h"

namespace xenopsy {

namespace {

// Made on first use, so constants made before main in any order find it.
std::vector<const PicturePath*>& registry() {
    static std::vector<const PicturePath*> constants;
    return constants;
}

// The source file from the top of the project: this file sits at game/records/.
std::string project_relative(const char* file) {
    const std::string_view self = std::source_location::current().file_name();
    const std::string_view tail = "game/records/picture_paths.cpp";
    const std::string_view whole = file;
    if (self.ends_with(tail)) {
        const std::string_view top = self.substr(0, self.size() - tail.size());
        if (whole.starts_with(top)) return std::string(whole.substr(top.size()));
    }
    return std::string(whole);
}

}  // namespace

PicturePath::PicturePath(std::string_view path, std::source_location where)
    : path_(path), declared_at_(project_relative(where.file_name()) + ":" + std::to_string(where.line())) {
    registry().push_back(this);
}

PicturePath::~PicturePath() { std::erase(registry(), this); }

const std::vector<const PicturePath*>& code_picture_paths() { return registry(); }

}  // namespace xenopsy
