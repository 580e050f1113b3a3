// What node-owned coroutines cost a frame: idle waits polled, tasks woken every frame,
// and the same tree with no tasks for comparison.
#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"

using namespace engine;

namespace {

Task<> idle() { co_await wait(1e6); }

Task<> every_frame(int* ticks) {
    for (;;) {
        co_await next_frame();
        ++*ticks;
    }
}

enum class Load { None, Idle, EveryFrame };

void frame_with_tasks(benchmark::State& state, Load load) {
    SceneTree tree;
    int ticks = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Node* node = tree.root()->make_child<Node>("N");
        if (load == Load::Idle) node->start(idle());
        if (load == Load::EveryFrame) node->start(every_frame(&ticks));
    }
    for (auto _ : state) tree.step_fixed_frame();
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameNoTasks(benchmark::State& state) { frame_with_tasks(state, Load::None); }
void BM_FrameIdleWaits(benchmark::State& state) { frame_with_tasks(state, Load::Idle); }
void BM_FrameTasksWokenEachFrame(benchmark::State& state) { frame_with_tasks(state, Load::EveryFrame); }

// Starting a task (frame allocation, first run, park) and destroying it.
void BM_StartAndCancel(benchmark::State& state) {
    SceneTree tree;
    Node* node = tree.root()->make_child<Node>("N");
    for (auto _ : state) node->start(idle()).cancel();
}

}  // namespace

BENCHMARK(BM_FrameNoTasks)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameIdleWaits)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameTasksWokenEachFrame)->Arg(100)->Arg(1000);
BENCHMARK(BM_StartAndCancel);
BENCHMARK_MAIN();
