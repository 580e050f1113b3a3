#include "engine/platform/platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/scene_tree.h"

namespace engine {

Platform::Platform(SceneTree& tree, SDL_Window* window)
    : tree_(tree), window_(window), opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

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

bool Platform::is_web_url(const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    // Control characters and spaces have no business in a link we hand to the system.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Platform::open_url(const std::string& url) {
    if (!is_web_url(url)) {
        std::fprintf(stderr, "REFUSED TO OPEN A LINK THAT IS NOT A WEB PAGE: %s\n", url.c_str());
        return false;
    }
    return opener_ && opener_(url);
}

std::filesystem::path Platform::data_dir_from(const char* xdg_data_home, const char* home) {
    std::filesystem::path base;
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (xdg_data_home && *xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute())
        base = xdg_data_home;
    else if (home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "xenopsy";
}

std::filesystem::path Platform::data_dir() const {
    std::filesystem::path dir = data_dir_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "COULD NOT CREATE THE DATA FOLDER %s: %s\n", dir.c_str(), ec.message().c_str());
    return dir;
}

}  // namespace engine
