// What a physics tick's overlap update costs as a world grows, with 1 % of its areas
// moving: ours tests again only what moved, against what shares its grid cells; the
// baseline places every area and tests every pair, as a tick without a broad phase does.
#include "engine/physics/area_space.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/growth_report.h"
#include "engine/physics/area2d.h"
#include "engine/physics/geometry2d.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {
// `n` areas at a constant density (each overlaps its neighbours), every hundredth one moving.
std::vector<Area2D*> build(Harness& h, int n) {
    auto* world = h.root()->make_child<Node2D>("world");
    // A near-square grid filled row by row, so the world widens with `n` while the spacing stays
    // 90. For n = 1000 there are 32 columns, and area 33 lands in column 1, row 1, at (90, 90).
    const int columns = int(std::ceil(std::sqrt(double(n))));
    std::vector<Area2D*> moving;
    for (int i = 0; i < n; ++i) {
        auto* a = world->make_child<Area2D>("a");
        a->set_position({float(i % columns) * 90, float(i / columns) * 90});
        a->set_rotation(float(i) * 0.1f);
        // A concave outline, 120 wide and 80 high, with a notch at (0, 10); being wider than the
        // spacing, it reaches into the next cell.
        a->add_shape(Shape2D::polygon({{-60, -40}, {60, -40}, {60, 40}, {0, 10}, {-60, 40}}));
        // Index 0 counts, so even 10 areas have one that moves; 10000 have 100.
        if (i % 100 == 0) moving.push_back(a);
    }
    return moving;
}

void move(std::vector<Area2D*>& moving, int tick) {
    // Odd ticks step 3 right and even ticks 3 back, so the layout does not drift however many
    // iterations the library chooses to run.
    for (Area2D* a : moving) a->set_position(a->get_position() + Vec2{tick % 2 ? 3.f : -3.f, 0});
}

void BM_OverlapsMovedOnly(benchmark::State& state) {
    Harness h;
    auto moving = build(h, int(state.range(0)));
    AreaSpace& space = AreaSpace::of(h.tree());
    // The first update, with all the areas new, runs before the timed loop, so the loop measures
    // only ticks after a move.
    space.update_overlaps();
    int tick = 0;
    for (auto _ : state) {
        move(moving, ++tick);
        space.update_overlaps();
    }
    // Read once after the loop, so it describes the last update and is not a sum over the ticks.
    state.counters["exact_tests"] = double(space.last_exact_tests());
}

void BM_OverlapsAllPairs(benchmark::State& state) {
    Harness h;
    auto moving = build(h, int(state.range(0)));
    int tick = 0;
    for (auto _ : state) {
        move(moving, ++tick);
        struct Placed {
            std::vector<PlacedShape> shapes;
            Rect2 bounds;
        };
        // Rebuilt on each tick, because the baseline carries nothing over from the one before.
        std::vector<Placed> placed;
        for (Node* n : h.tree().get_nodes_in_group(Area2D::GROUP)) {
            auto* area = static_cast<Area2D*>(n);
            Placed p{area->get_placed_shapes(), {}};
            for (size_t i = 0; i < p.shapes.size(); ++i) {
                Rect2 b = geometry::transformed_bounds(p.shapes[i].shape->bounds(), p.shapes[i].transform);
                // The first shape's box starts the bounds, so the default Rect2 never enters the
                // merge.
                p.bounds = i == 0 ? b : p.bounds.merge(b);
            }
            placed.push_back(std::move(p));
        }
        int64_t overlaps = 0;
        // Starting `j` at i + 1 visits each pair once: 1000 areas make 499500 pairs. The bounds
        // test spares pairs that lie apart the exact one.
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j)
                if (placed[i].bounds.intersects(placed[j].bounds))
                    for (auto& a : placed[i].shapes)
                        for (auto& b : placed[j].shapes)
                            overlaps += shapes_overlap(*a.shape, a.transform, *b.shape, b.transform);
        // Keeps the compiler from dropping the loops as work without a result.
        benchmark::DoNotOptimize(overlaps);
    }
}

BENCHMARK(BM_OverlapsMovedOnly)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapsAllPairs)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::run_growth(argc, argv, "overlap update per tick, 1 % of the areas moving", "BM_OverlapsMovedOnly",
                             "BM_OverlapsAllPairs");
}
