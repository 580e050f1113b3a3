#pragma once
// The operating-system services the game asks for: window mode, quitting, the
// system browser and the per-user data folder. A tree service; tests replace the
// URL opener so that no browser starts.

#include <filesystem>
#include <functional>
#include <string>

struct SDL_Window;

namespace engine {

class SceneTree;

class Platform {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit Platform(SceneTree& tree, SDL_Window* window = nullptr);

    // --- window mode: windowed or exclusive full screen
    void set_window(SDL_Window* window) { window_ = window; }
    bool is_fullscreen() const;
    // False when there is no window or the mode could not be set.
    bool set_fullscreen(bool fullscreen);
    bool toggle_fullscreen() { return set_fullscreen(!is_fullscreen()); }

    void quit();

    // Opens an http(s) page in the system browser, never through a shell; other
    // schemes are refused.
    bool open_url(const std::string& url);
    void set_url_opener(UrlOpener opener) { opener_ = std::move(opener); }
    static bool is_web_url(const std::string& url);

    // $XDG_DATA_HOME/xenopsy, else ~/.local/share/xenopsy; created on demand.
    std::filesystem::path data_dir() const;
    static std::filesystem::path data_dir_from(const char* xdg_data_home, const char* home);

private:
    SceneTree& tree_;
    SDL_Window* window_;
    UrlOpener opener_;
    bool fullscreen_ = false;  // remembered when headless
};

}  // namespace engine
