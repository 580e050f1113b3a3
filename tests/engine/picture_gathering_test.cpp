// Behind a loading screen, pictures are made on workers and drawn once they are ready.
#include <chrono>
#include <thread>

#include "engine/core/worker_pool.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

const char* const HALF_GREEN = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                               R"(<rect x="0" y="0" width="10" height="20" fill="#00ff00"/></svg>)";

}  // namespace

TEST_F(RenderTest, GatheringDrawsAPictureOnlyOnceItsWorkerHasMadeIt) {
    auto plain = Texture::from_svg_data(HALF_GREEN);
    auto scaled = Texture::from_svg_data(HALF_GREEN);
    sprite(tree.root(), plain, {100, 100});
    sprite(tree.root(), scaled, {300, 100})->set_scale({3.3f, 3.3f});  // baked: 267..333
    const uint64_t renders = Texture::svg_render_count();
    renderer->texture_cache().set_gathering(true);
    frame();
    EXPECT_EQ(at(95, 100), BLACK_PX);  // not made yet: nothing drawn, nothing waited for
    EXPECT_EQ(renderer->texture_cache().waiting(), 2);
    int frames = 1;
    for (; renderer->texture_cache().waiting() > 0 && frames < 500; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
    }
    ASSERT_LT(frames, 500) << "the workers never finished";
    frame();  // the scaled look is baked on the frame after its raster arrived
    EXPECT_EQ(at(95, 100), GREEN);
    EXPECT_EQ(at(105, 100), BLACK_PX);
    EXPECT_EQ(at(270, 100), GREEN);
    EXPECT_EQ(at(330, 100), BLACK_PX);
    EXPECT_EQ(renderer->texture_cache().baked_count(), 1u);
    // Made once each, the bake cut from the raster its worker made.
    EXPECT_EQ(Texture::svg_render_count(), renders + 2);
    renderer->texture_cache().set_gathering(false);
}

TEST(WorkerPool, RunsEveryJobAndHandsBackItsResult) {
    WorkerPool pool(3);
    std::vector<std::future<int>> results;
    for (int i = 0; i < 50; ++i) results.push_back(pool.run([i] { return i * i; }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(results[size_t(i)].get(), i * i);
}

TEST(WorkerPool, GoingAwayDropsQueuedJobsAndFinishesTheRunningOne) {
    // Quitting must not wait for pictures nobody will see.
    std::promise<void> release, start;
    std::shared_future<void> released = release.get_future().share();
    std::future<void> started = start.get_future();
    auto pool = std::make_unique<WorkerPool>(1);
    std::future<int> running = pool->run([released, &start] {
        start.set_value();
        released.wait();
        return 7;
    });
    started.wait();
    std::vector<std::future<int>> queued;
    for (int i = 0; i < 20; ++i) queued.push_back(pool->run([i] { return i; }));
    std::thread quitting([&pool] { pool.reset(); });
    // The only worker is held, so the queued jobs can only end by being dropped.
    queued.back().wait();
    release.set_value();
    quitting.join();
    EXPECT_EQ(running.get(), 7);
    for (auto& job : queued) EXPECT_THROW(job.get(), std::future_error);
}

TEST(WorkerPool, IsAServiceOfItsTree) {
    SceneTree first, second;
    EXPECT_EQ(&WorkerPool::of(first), &WorkerPool::of(first));
    EXPECT_NE(&WorkerPool::of(first), &WorkerPool::of(second));
}
