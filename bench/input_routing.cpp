// What a pointer move and a physics tick cost in a screen-sized scene: the router
// walks the draw order on every mouse event and every tick, and the area space
// tests every pair of areas each tick.
#include <benchmark/benchmark.h>

#include "engine/physics/area2d.h"
#include "engine/physics/area_space.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/testing/harness.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"

using namespace engine;

namespace {
// `controls` interface controls on a layer and `areas` world areas with polygon shapes.
void build(Harness& h, int controls, int areas) {
    auto* ui = h.root()->make_child<CanvasLayer>("ui", 1);
    for (int i = 0; i < controls; ++i) {
        auto* c = ui->make_child<Control>("c");
        c->set_rect({float(i % 40) * 48, float(i / 40) * 40, 40, 32});
        c->set_mouse_filter(i % 3 == 0 ? MouseFilter::Ignore : MouseFilter::Pass);
    }
    auto* world = h.root()->make_child<Node2D>("world");
    for (int i = 0; i < areas; ++i) {
        auto* a = world->make_child<Area2D>("a");
        a->set_position({float(i % 20) * 90, float(i / 20) * 90});
        a->set_rotation(float(i) * 0.1f);
        a->add_shape(Shape2D::polygon({{-60, -40}, {60, -40}, {60, 40}, {0, 10}, {-60, 40}}));
    }
}

void BM_PointerMove(benchmark::State& state) {
    Harness h;
    build(h, int(state.range(0)), int(state.range(1)));
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 7;
        h.mouse_move({x, 500});
    }
}
BENCHMARK(BM_PointerMove)->Args({200, 50})->Args({1000, 200});

void BM_OverlapTick(benchmark::State& state) {
    Harness h;
    build(h, 0, int(state.range(0)));
    AreaSpace& space = AreaSpace::of(h.tree());
    for (auto _ : state) space.update_overlaps();
}
BENCHMARK(BM_OverlapTick)->Arg(50)->Arg(200);
}  // namespace

BENCHMARK_MAIN();
