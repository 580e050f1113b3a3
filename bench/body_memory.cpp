// Resident memory over a long day: the bot plays 100 bodies of day 4's kinds through
// the game's input while the frames are drawn headless (one in four, so the run stays
// short; what is resident depends on what is drawn, not how often). Prints the
// resident memory and the renderer's held uploads and bakes every ten bodies, and the
// growth per body from the tenth to the last, against the obvious baseline of none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/autoplay/autoplay.h"
#include "game/records/day_params.h"
#include "game_world.h"

using namespace engine;

namespace {

constexpr int SHOWN_DAY = 4;
constexpr int BODIES = 100;
constexpr int DRAWN_EVERY = 4;

double resident_mib() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void BM_HundredBodies(benchmark::State& state) {
    for (auto _ : state) {
        auto world = bench::game_world(SHOWN_DAY, [](xenopsy::GameContent& content) {
            auto& levels = content.catalogue.DAYS.at(SHOWN_DAY).levels;
            const auto kinds = levels;
            levels.clear();
            for (int i = 0; i < BODIES; ++i) levels[i] = std::next(kinds.begin(), i % int(kinds.size()))->second;
        });
        Renderer& renderer = *world->tree().add_service(Renderer::create_headless());
        xenopsy::Autoplay bot(*world, {0, 1});
        std::printf("%8s %14s %16s\n", "bodies", "resident MiB", "uploads+bakes MiB");
        int reported = 0;
        double at_tenth = 0;
        for (int64_t frame = 0; !bot.is_finished() && !bot.has_failed(); ++frame) {
            bot.frame();
            world->frame();
            if (frame % DRAWN_EVERY == 0) {
                renderer.render(world->tree());
                renderer.present();
            }
            const int bodies = bot.get_bodies_started();
            if (bodies % 10 == 0 && bodies > reported) {
                reported = bodies;
                if (bodies == 10) at_tenth = resident_mib();
                std::printf("%8d %14.1f %16.1f\n", bodies, resident_mib(),
                            double(renderer.texture_cache().resident_bytes()) / (1 << 20));
            }
        }
        if (bot.has_failed()) state.SkipWithError(bot.get_failure().c_str());
        const double growth = (resident_mib() - at_tenth) / (BODIES - 10);
        std::printf("growth per body from the tenth: %.3f MiB (flat: 0)\n", growth);
        state.counters["MiB_per_body"] = growth;
    }
}

BENCHMARK(BM_HundredBodies)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
