#include "app/engine_services.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/app_name.h"
#include "engine/audio/audio.h"
#include "engine/core/content_paths.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/content_root.h"
#include "engine/platform/disk_cache.h"
#include "engine/platform/platform.h"
#include "engine/render/cursors.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"
#include "engine/text/translation.h"
#include "engine/ui/input_router.h"

namespace app {

namespace {

// The application icon, drawn from its vector picture at the size window managers like.
void set_window_icon(SDL_Window* window, engine::Resources& resources) {
    constexpr int SIZE = 128;
    auto icon = resources.load_texture("images/icon.png");
    if (!icon) return;
    engine::SurfacePtr pixels = icon->render_region_at(engine::Rect2({0, 0}, icon->size()), SIZE, SIZE);
    if (pixels) SDL_SetWindowIcon(window, pixels.get());
}

}  // namespace

engine::Renderer* add_engine_services(engine::SceneTree& tree, const Options& options) {
    if (options.seed)
        tree.random().seed(*options.seed);
    else
        std::printf("xenopsy: seed %llu\n", static_cast<unsigned long long>(tree.random().randomize()));

    // librsvg's filter threads contend on one lock: on many cores they are slower than two.
    // Set before the first picture starts librsvg's pool; a value the user set wins.
    setenv("RAYON_NUM_THREADS", "2", 0);
    engine::ContentPaths paths(engine::find_content_root(XENOPSY_CONTENT_DIR, APP_NAME));
    std::printf("xenopsy: content %s\n", paths.root().c_str());
    auto cache = std::make_shared<const engine::DiskCache>(
        engine::DiskCache::user_folder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"), APP_NAME));
    tree.add_service(std::make_unique<engine::Resources>(paths, cache));
    auto* cursors = tree.add_service(std::make_unique<engine::Cursors>(paths, !options.headless));
    auto made = options.headless
                    ? engine::Renderer::create_headless()
                    : engine::Renderer::create_window("Xenopsy", options.window_width, options.window_height);
    if (!made) return nullptr;
    auto* renderer = tree.add_service(std::move(made));
    if (renderer->window()) {
        std::printf("xenopsy: renderer %s%s\n", renderer->description().c_str(),
                    renderer->has_vsync() ? ", vsync" : "");
        set_window_icon(renderer->window(), *tree.find_service<engine::Resources>());
    }
    cursors->set_cursor("mouse.png");
    engine::InputRouter::of(tree).cursor_changed.connect(
        [cursors](const std::string& name) { cursors->set_cursor(name); });
    tree.add_service(std::make_unique<engine::Platform>(tree, APP_NAME, renderer->window()));
    tree.add_service(std::make_unique<engine::Audio>(paths.root(), cache));
    auto* fonts = tree.add_service(std::make_unique<engine::FontLibrary>());
    auto* translation = tree.add_service(std::make_unique<engine::Translation>(paths));
    // Japanese and Chinese share characters but not their forms: the locale picks the face.
    translation->locale_changed.connect([fonts](const std::string& locale) { fonts->set_locale(locale); });
    // The game sets the player's language once it has read the settings; demos keep this one.
    translation->set_locale(options.locale ? *options.locale : engine::Translation::FALLBACK_LOCALE);
    return renderer;
}

}  // namespace app
