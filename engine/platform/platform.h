#pragma once
// The operating-system services the game asks for: window mode, quitting, the
// system browser and the per-user data folder. A tree service; tests replace the
// URL opener so that no browser starts.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class SceneTree;

class Platform {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // `app_name` names the per-user data folder.
    Platform(SceneTree& tree, std::string app_name, SDL_Window* window = nullptr);

    // --- window mode: windowed or exclusive full screen
    void set_window(SDL_Window* window) { window_ = window; }
    bool is_fullscreen() const;
    // False when there is no window or the mode could not be set.
    bool set_fullscreen(bool fullscreen);
    bool toggle_fullscreen() { return set_fullscreen(!is_fullscreen()); }

    void quit();

    // Opens an http(s) page in the system browser, never through a shell. Refused: other
    // schemes, a link without a host, over 2 KB, not UTF-8, or with spaces, control
    // characters or Unicode line breaks.
    bool open_url(const std::string& url);
    void set_url_opener(UrlOpener opener) { opener_ = std::move(opener); }
    static bool is_web_url(const std::string& url);
    static constexpr size_t MAX_URL_BYTES = 2048;

    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>; created on demand. Nullopt, said
    // once, when neither is usable or the folder cannot be made: the game plays on
    // without keeping anything (a shared folder such as /tmp is never used instead).
    std::optional<std::filesystem::path> data_dir();
    static std::optional<std::filesystem::path> data_dir_from(const char* xdg_data_home, const char* home,
                                                              const std::string& app_name);

private:
    SceneTree& tree_;
    std::string app_name_;
    SDL_Window* window_;
    UrlOpener opener_;
    bool fullscreen_ = false;  // remembered when headless
    bool said_no_data_dir_ = false;
};

}  // namespace engine
