/*
 * Starts a game on the chosen day and lets a bot play it, one frame per turn of a loop. Play time
 * is counted in frames, not read from a clock, so a headless run goes as fast as the machine
 * allows, while show_frame holds a windowed one to real pace. The loop ends when the bot finishes
 * or fails, the limit is reached or the window closes. Then come the screenshot, the bot's failure
 * line and the summary, in that order.
 */
#include "app/autoplay_play.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/engine_services.h"
#include "app/game_start.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/autoplay/autoplay.h"

namespace app {

namespace {

constexpr double FRAME_SECONDS = 1.0 / engine::SceneTree::PHYSICS_FPS;
// A day that runs this long has a bot stuck on it; its own step timeouts come far sooner.
constexpr double MAX_DAY_SECONDS = 3600;

// In a window: drawn at the pace of play, and the window's close button ends the run.
bool show_frame(engine::Renderer& renderer, engine::SceneTree& tree, std::chrono::steady_clock::time_point due) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return false;
    renderer.render(tree);
    renderer.present();
    // A late frame skips the wait. The cast drops fractions of a millisecond, so the sleep asked
    // for is never longer than the time left.
    const auto left = due - std::chrono::steady_clock::now();
    if (left > std::chrono::steady_clock::duration::zero())
        SDL_Delay(uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
    return true;
}

// Seconds of processor time the main thread has used: what computing the frames cost,
// whatever else the machine is running.
double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

int play_autoplay(const Options& options) {
    engine::Harness harness;
    engine::Renderer* renderer = add_engine_services(harness.tree(), options);
    if (!renderer) return 1;
    // Frames count as unseen only when there is neither a window nor a screenshot to write.
    renderer->set_unseen(options.headless && options.screenshot.empty());
    const int day = options.day.value_or(0);
    if (!start_game(harness.tree(), options.locale, day)) return 2;

    xenopsy::Autoplay bot(harness,
                          {options.autoplay_mistakes, options.seed.value_or(harness.tree().random().current_seed()),
                           options.autoplay_days});
    // A length given in the options replaces the whole limit; otherwise it grows with the days, so
    // three days may take 10800 s of play.
    const double limit = options.seconds.value_or(MAX_DAY_SECONDS * options.autoplay_days);
    const auto started = std::chrono::steady_clock::now();
    const double cpu_started = thread_seconds();
    auto due = started;
    int64_t frames = 0;
    while (!bot.is_finished() && !bot.has_failed() && frames * FRAME_SECONDS < limit) {
        bot.frame();
        harness.frame();
        ++frames;
        if (!options.headless) {
            // The due time advances from the previous due time, not from now, so one slow frame is
            // made up by shorter waits after it.
            due += std::chrono::microseconds(int64_t(FRAME_SECONDS * 1e6));
            if (!show_frame(*renderer, harness.tree(), due)) break;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double played = double(frames) * FRAME_SECONDS;
    const double cpu = thread_seconds() - cpu_started;

    // This comes before the failure check, so a failed run leaves its picture too. A headless run
    // has drawn nothing in the loop, hence the render here.
    if (!options.screenshot.empty()) {
        renderer->render(harness.tree());
        renderer->present();
        if (!renderer->screenshot(options.screenshot)) return 1;
    }
    if (bot.has_failed()) {
        std::fprintf(stderr, "%s\n", bot.get_failure().c_str());
        return 1;
    }
    const bool ended = bot.is_finished();
    // With a length given in the options, stopping short is an expected end and is reported as
    // "stopped".
    if (!ended && !options.seconds) {
        std::fprintf(stderr, "AUTOPLAY FAILED: day %d did not end within %g s of play\n", day, MAX_DAY_SECONDS);
        return 1;
    }
    std::printf(
        "autoplay: day %d %s (%d days): %d bodies, %.1f s of play in %.3f s (%.3f s of processor time), %.0fx real "
        "time (%.0fx by processor time)\n",
        day, ended ? "played to its end" : "stopped", bot.get_days_played(), bot.get_bodies_started(), played, wall,
        cpu, wall > 0 ? played / wall : 0.0, cpu > 0 ? played / cpu : 0.0);
    return 0;
}

}  // namespace app
