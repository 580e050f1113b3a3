#pragma once
// A few threads that run jobs off the main thread (rasterising pictures behind a
// loading screen). Jobs must only touch what they were given; results come back
// through the future `run` returns. One per tree, as a service. Destroying the pool
// (quitting) waits only for the jobs already running: queued ones are dropped, and
// their futures report a broken promise.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class SceneTree;

class WorkerPool {
public:
    // Two workers by default: librsvg already spreads its filters over threads of its own.
    explicit WorkerPool(unsigned threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The tree's pool, started on first use.
    static WorkerPool& of(SceneTree& tree);

    template <typename F>
    auto run(F job) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

private:
    void push(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
