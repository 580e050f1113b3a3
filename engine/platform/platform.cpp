#include "engine/platform/platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/scene_tree.h"
#include "engine/core/utf8.h"

namespace engine {

Platform::Platform(SceneTree& tree, std::string app_name, SDL_Window* window)
    : tree_(tree),
      app_name_(std::move(app_name)),
      window_(window),
      opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

bool Platform::is_fullscreen() const {
    if (!window_) return fullscreen_;
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == SDL_WINDOW_FULLSCREEN;
}

bool Platform::set_fullscreen(bool fullscreen) {
    if (!window_) {
        fullscreen_ = fullscreen;
        return false;
    }
    if (fullscreen) {
        // Exclusive mode at the desktop's own resolution: the canvas letterboxes into it.
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0)
            SDL_SetWindowDisplayMode(window_, &mode);
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN : 0) != 0) {
        std::fprintf(stderr, "COULD NOT CHANGE THE WINDOW MODE: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void Platform::quit() { tree_.quit(); }

namespace {

// The host of an http(s) link: what lies between "//" and the path, without a user
// part or a port.
std::string_view host_of(std::string_view url) {
    url.remove_prefix(url.find("//") + 2);
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool Platform::is_web_url(const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    if (url.size() > MAX_URL_BYTES || host_of(url).empty()) return false;
    // Bytes that decode and encode back unchanged are UTF-8.
    const std::u32string characters = utf8_decode(url);
    if (utf8_encode(characters) != url) return false;
    // Spaces, control characters and line breaks have no business in a link we hand to the system.
    for (char32_t c : characters)
        if (c <= 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) return false;
    return true;
}

bool Platform::open_url(const std::string& url) {
    if (!is_web_url(url)) {
        std::fprintf(stderr, "REFUSED TO OPEN A LINK THAT IS NOT A WEB PAGE: %s\n", url.c_str());
        return false;
    }
    return opener_ && opener_(url);
}

std::optional<std::filesystem::path> Platform::data_dir_from(const char* xdg_data_home, const char* home,
                                                             const std::string& app_name) {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored; a home must be absolute too.
    if (xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute())
        return std::filesystem::path(xdg_data_home) / app_name;
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local/share" / app_name;
    return std::nullopt;
}

std::optional<std::filesystem::path> Platform::data_dir() {
    std::optional<std::filesystem::path> dir =
        data_dir_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), app_name_);
    std::error_code ec;
    if (dir) std::filesystem::create_directories(*dir, ec);
    if (dir && !ec) return dir;
    if (!said_no_data_dir_) {
        said_no_data_dir_ = true;
        if (dir)
            std::fprintf(stderr, "COULD NOT CREATE THE DATA FOLDER %s: %s; NOTHING WILL BE SAVED\n", dir->c_str(),
                         ec.message().c_str());
        else
            std::fprintf(stderr,
                         "NO DATA FOLDER: NEITHER XDG_DATA_HOME NOR HOME IS AN ABSOLUTE PATH; NOTHING WILL BE SAVED\n");
    }
    return std::nullopt;
}

}  // namespace engine
