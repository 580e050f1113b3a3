#include "engine/platform/content_root.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// A folder is content when it holds the game's tuning file.
bool holds_content(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "game.json", ec);
}
}  // namespace

fs::path choose_content_root(const fs::path& program_dir, const fs::path& built_from) {
    for (const fs::path& candidate : {program_dir / "content", program_dir / ".." / "share" / "xenopsy" / "content"})
        if (holds_content(candidate)) return candidate.lexically_normal();
    return built_from;
}

fs::path find_content_root(const fs::path& built_from) {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return choose_content_root(ec ? fs::path{} : program.parent_path(), built_from);
}

}  // namespace engine
