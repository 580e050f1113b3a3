#pragma once
// Where the game's content lies: beside the program (a portable copy), in the
// installed share folder, or else in the source tree it was built from. The first
// folder that exists is taken even when files are missing from it.

#include <filesystem>
#include <string>

namespace engine {

// `built_from` is the source tree's content folder, the last resort; `app_name`
// names the installed folder, share/<app_name>/content.
std::filesystem::path find_content_root(const std::filesystem::path& built_from, const std::string& app_name);
// The choice itself, for a given program location (tests and packagers).
std::filesystem::path choose_content_root(const std::filesystem::path& program_dir,
                                          const std::filesystem::path& built_from, const std::string& app_name);

}  // namespace engine
