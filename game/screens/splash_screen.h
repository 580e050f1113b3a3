#pragma once
// The first screen: the logo comes out of black and goes back into it, then the
// main menu opens. The logo follows the player's language.

#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/records/picture_paths.h"

namespace engine {
class ScreenFade;
class Sprite2D;
}  // namespace engine

namespace xenopsy {

// Where the splash puts its pieces (content/layouts/screens/splash.json).
struct SplashLayout {
    static constexpr const char* FILE = "layouts/screens/splash.json";

    engine::Color background = engine::BLACK;
    engine::Vec2 logo_position{960, 540};
};

SplashLayout load_splash_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

class SplashScreen : public engine::Control {
public:
    static inline const PicturePath LOGO{"images/logo.png"};
    static inline const PicturePath CN_LOGO{"images/cn_logo.png"};
    // The fade: out of black, a rest, back into black.
    static constexpr double REVEAL_SECONDS = 1.0;
    static constexpr double HOLD_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.5;

    explicit SplashScreen(const SplashLayout& layout);

    // The logo for a locale.
    static const PicturePath& logo_for(const std::string& language);

    engine::Sprite2D& logo() const { return *logo_; }
    engine::ScreenFade& get_overlay() const { return *overlay_; }

    void ready() override;

private:
    engine::Task<> run();

    engine::Sprite2D* logo_;
    engine::ScreenFade* overlay_;
};

}  // namespace xenopsy
