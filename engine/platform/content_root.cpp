#include "engine/platform/content_root.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// A content folder that is there is the one meant, whole or not: the content check
// names what it lacks, rather than another folder standing in unseen.
bool is_folder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}
}  // namespace

fs::path choose_content_root(const fs::path& program_dir, const fs::path& built_from, const std::string& app_name) {
    for (const fs::path& candidate : {program_dir / "content", program_dir / ".." / "share" / app_name / "content"})
        if (is_folder(candidate)) return candidate.lexically_normal();
    return built_from;
}

fs::path find_content_root(const fs::path& built_from, const std::string& app_name) {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return choose_content_root(ec ? fs::path{} : program.parent_path(), built_from, app_name);
}

}  // namespace engine
