// A whole working day played by the bot, headless, as `xenopsy --autoplay --headless`
// plays it (no frame is looked at, so the still picture is not made): game seconds per wall second and
// per processor second for each day, beside the goal of 500× real time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bench/game_world.h"
#include "engine/render/renderer.h"
#include "game/autoplay/autoplay.h"

namespace {

constexpr double GOAL = 500;

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int last_day = argc > 1 ? std::atoi(argv[1]) : 5;
    std::printf("%4s %7s %10s %9s %9s %10s %10s\n", "day", "bodies", "game s", "wall s", "cpu s", "x real", "x by cpu");
    for (int day = 0; day <= last_day; ++day) {
        auto harness = bench::game_world(day);
        auto renderer = engine::Renderer::create_headless();
        renderer->set_unseen(true);
        harness->tree().add_service(std::move(renderer));
        xenopsy::Autoplay bot(*harness, {0, 1});
        const auto started = std::chrono::steady_clock::now();
        const double cpu_started = thread_seconds();
        int64_t frames = 0;
        while (!bot.is_finished() && !bot.has_failed() && frames < 60 * 3600) {
            bot.frame();
            harness->frame();
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double cpu = thread_seconds() - cpu_started;
        const double played = double(frames) / 60;
        if (bot.has_failed()) std::printf("%s\n", bot.get_failure().c_str());
        std::printf("%4d %7d %10.1f %9.3f %9.3f %9.0fx %9.0fx\n", day, bot.get_bodies_started(), played, wall, cpu,
                    played / wall, played / cpu);
    }
    std::printf("goal: %.0fx real time on each day\n", GOAL);
    return 0;
}
