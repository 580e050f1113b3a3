// The longest single frame while a screen first appears (the stall), through the game
// and through a bare SDL loop that shows the same pictures, rasterising them with
// librsvg on the frame they first appear, in the same run; ratio and peak memory at
// the end. Screens: entering the main menu from the start of the game, and a gallery
// page (--page N, default 5: the heaviest). The game's runs are "cold" (an empty
// raster cache, as a first run) and "warm" (the cache a run before left). The peak
// memory printed is the whole run's; a single screen's is measured on the program.
//
//   bench_screen_stalls --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/demos/demos.h"
#include "app/engine_services.h"
#include "app/game_start.h"
#include "bare/bare_svg.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "game/singletons/game_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FRAMES_AFTER = 60;  // frames still watched once the screen is current
constexpr int MAX_FRAMES = 60 * 20;

int gallery_page = 5;
std::map<std::string, std::vector<double>> longest_by_name;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("xenopsy-bench-" + std::to_string(::getpid()) + "-" + name);
}

// The raster cache the game's services will use: emptied for a cold run, kept for a warm one.
void use_cache(const std::string& name, bool empty) {
    std::filesystem::path folder = scratch(name);
    if (empty) std::filesystem::remove_all(folder);
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
}

struct Frames {
    double longest = 0;
    void add(Clock::time_point start) { longest = std::max(longest, ms_since(start)); }
};

void report(benchmark::State& state, const std::string& name, const Frames& f) {
    state.SetIterationTime(f.longest / 1000);
    longest_by_name[name].push_back(f.longest);
}

// --- the game

bool menu_is_current(engine::SceneTree& tree) {
    engine::Node* screen = xenopsy::GameManager::of(tree).get_current_scene();
    return screen && screen->get_name() == "MainMenu";
}

// Frames paced at 60 per second as in a window, so work started on workers (the menu's
// music) gets the wall time the splash really gives it.
void pace(Clock::time_point frame_start) {
    std::this_thread::sleep_until(frame_start + std::chrono::microseconds(16667));
}

// The services as the headless program installs them, seeded.
engine::Renderer* add_headless_services(engine::SceneTree& tree) {
    app::Options options;
    options.headless = true;
    options.seed = 1;
    return app::add_engine_services(tree, options);
}

void step(engine::SceneTree& tree, engine::Renderer* renderer) {
    tree.step_fixed_frame();
    renderer->render(tree);
    renderer->present();
}

// Frames from the start until the menu has been current for a second; the first frame
// (start-up, measured on its own) is not a stall of the menu.
Frames game_enters_menu() {
    engine::SceneTree tree;
    engine::Renderer* renderer = add_headless_services(tree);
    app::start_game(tree, std::nullopt);
    Frames frames;
    int after = 0;
    for (int i = 0; i < MAX_FRAMES && after < FRAMES_AFTER; ++i) {
        auto start = Clock::now();
        step(tree, renderer);
        if (i > 0) frames.add(start);
        if (menu_is_current(tree)) ++after;
        pace(start);
    }
    return frames;
}

std::vector<std::filesystem::path> gallery_files;  // what the page loads, for the bare loop

Frames game_shows_gallery_page() {
    engine::SceneTree tree;
    engine::Renderer* renderer = add_headless_services(tree);
    Frames frames;
    auto start = Clock::now();
    if (!app::build_gallery_demo(tree, gallery_page)) return frames;
    for (int i = 0; i < FRAMES_AFTER; ++i) {
        if (i > 0) start = Clock::now();
        step(tree, renderer);
        frames.add(start);  // the first frame includes building the page
    }
    if (gallery_files.empty()) {
        auto* resources = tree.find_service<engine::Resources>();
        for (const std::string& path : resources->loaded_paths())
            if (auto file = resources->paths().resolve(path, {".svg"}); file && file->extension() == ".svg")
                gallery_files.push_back(*file);
    }
    return frames;
}

// --- the bare loop: SDL's software renderer and librsvg, nothing else

struct Bare {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    std::vector<SDL_Texture*> textures;
    ~Bare() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(canvas);
    }
    void load(const std::filesystem::path& file) {
        if (SDL_Texture* t = bare_svg_texture(renderer, file.c_str())) textures.push_back(t);
    }
    void frame() { bare_frame(renderer, textures); }
};

Frames bare_shows(const std::vector<std::filesystem::path>& files) {
    Bare bare;
    Frames frames;
    for (int i = 0; i < FRAMES_AFTER; ++i) {
        auto start = Clock::now();
        if (i == 0)
            for (const auto& file : files) bare.load(file);
        bare.frame();
        frames.add(start);
    }
    return frames;
}

// --- benchmarks

void BM_EnterMenu_Game(benchmark::State& state, bool cold) {
    const std::string name = cold ? "menu/game_cold" : "menu/game_warm";
    if (!cold) {
        use_cache("menu", true);
        game_enters_menu();  // leaves the cache a later run finds
    }
    for (auto _ : state) {
        use_cache(cold ? "menu_cold" : "menu", cold);
        report(state, name, game_enters_menu());
    }
}

void BM_EnterMenu_Bare(benchmark::State& state) {
    const std::vector<std::filesystem::path> logo{XENOPSY_CONTENT_DIR "/images/logo.svg"};
    for (auto _ : state) report(state, "menu/bare", bare_shows(logo));
}

void BM_GalleryPage_Game(benchmark::State& state, bool cold) {
    const std::string name = cold ? "gallery/game_cold" : "gallery/game_warm";
    if (!cold) {
        use_cache("gallery", true);
        game_shows_gallery_page();
    }
    for (auto _ : state) {
        use_cache(cold ? "gallery_cold" : "gallery", cold);
        report(state, name, game_shows_gallery_page());
    }
}

void BM_GalleryPage_Bare(benchmark::State& state) {
    if (gallery_files.empty()) {
        use_cache("gallery_files", true);
        game_shows_gallery_page();
    }
    for (auto _ : state) report(state, "gallery/bare", bare_shows(gallery_files));
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--page=", 7) == 0) gallery_page = std::atoi(argv[i] + 7);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_Init(SDL_INIT_EVENTS);
    struct Entry {
        const char* name;
        std::function<void(benchmark::State&)> run;
    } entries[] = {
        {"EnterMenu/game_cold", [](benchmark::State& s) { BM_EnterMenu_Game(s, true); }},
        {"EnterMenu/game_warm", [](benchmark::State& s) { BM_EnterMenu_Game(s, false); }},
        {"EnterMenu/bare", BM_EnterMenu_Bare},
        {"GalleryPage/game_cold", [](benchmark::State& s) { BM_GalleryPage_Game(s, true); }},
        {"GalleryPage/game_warm", [](benchmark::State& s) { BM_GalleryPage_Game(s, false); }},
        {"GalleryPage/bare", BM_GalleryPage_Bare},
    };
    for (const Entry& e : entries)
        benchmark::RegisterBenchmark(e.name, e.run)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nLongest frame while the screen first appears (median, ms) and ratio to the bare loop:\n");
    for (const char* screen : {"menu", "gallery"}) {
        double bare = median(longest_by_name[std::string(screen) + "/bare"]);
        for (const char* run : {"game_cold", "game_warm"}) {
            double game = median(longest_by_name[std::string(screen) + "/" + run]);
            std::printf("  %-8s %-10s %8.1f ms   bare %8.1f ms   ratio %.2f\n", screen, run, game, bare,
                        bare > 0 ? game / bare : 0.0);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak resident memory of this run: %.1f MB\n", double(usage.ru_maxrss) / 1024);
    for (const char* name : {"menu", "menu_cold", "gallery", "gallery_cold", "gallery_files"})
        std::filesystem::remove_all(scratch(name));
    SDL_Quit();
    return 0;
}
