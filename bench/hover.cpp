// What keeping hover costs per physics tick while the pointer stands still over a
// screen of controls and areas: ours recomputes only when the pointer or the canvas
// changed; the baseline is the same router told every tick that the canvas changed,
// which is what recomputing every tick costs (draw order, controls, areas).
#include <benchmark/benchmark.h>

#include "bench/growth_report.h"
#include "engine/physics/area2d.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/testing/harness.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"

using namespace engine;

namespace {
// Half controls on an interface layer, half world areas, `n` nodes in all; the pointer rests over both.
void build(Harness& h, int n) {
    auto* ui = h.root()->make_child<CanvasLayer>("ui", 1);
    for (int i = 0; i < n / 2; ++i) {
        auto* c = ui->make_child<Control>("c");
        c->set_rect({float(i % 40) * 48, float(i / 40 % 27) * 40, 40, 32});
        c->set_mouse_filter(i % 3 == 0 ? MouseFilter::Ignore : MouseFilter::Pass);
    }
    auto* world = h.root()->make_child<Node2D>("world");
    for (int i = 0; i < n - n / 2; ++i) {
        auto* a = world->make_child<Area2D>("a");
        a->set_position({float(i % 20) * 90, float(i / 20 % 12) * 90});
        a->add_shape(Shape2D::rectangle({80, 60}));
    }
    h.mouse_move({500, 300});
}

void BM_HoverStillPointer(benchmark::State& state) {
    Harness h;
    build(h, int(state.range(0)));
    InputRouter& router = h.router();
    for (auto _ : state) router.update_hover();
}

void BM_HoverRecomputedEveryTick(benchmark::State& state) {
    Harness h;
    build(h, int(state.range(0)));
    InputRouter& router = h.router();
    for (auto _ : state) {
        h.tree().canvas_changed();
        router.update_hover();
    }
}

BENCHMARK(BM_HoverStillPointer)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverRecomputedEveryTick)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::run_growth(argc, argv, "hover per tick, pointer still", "BM_HoverStillPointer",
                             "BM_HoverRecomputedEveryTick");
}
