/*
 * Threads sleep on a condition variable, take jobs from a shared queue in order and run them until
 * the pool stops.
 */
#include "engine/core/worker_pool.h"

#include "engine/core/scene_tree.h"

namespace engine {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    // Declared outside the lock, so that the dropped jobs are destroyed with the mutex free.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    // Their futures learn now, not after the running jobs end.
    dropped.clear();
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

WorkerPool& WorkerPool::of(SceneTree& tree) {
    if (auto* pool = tree.find_service<WorkerPool>()) return *pool;
    return *tree.add_service(std::make_unique<WorkerPool>());
}

void WorkerPool::push(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The destructor empties the queue as it sets the flag, so a worker leaves after its
            // current job.
            if (jobs_.empty()) return;  // stopping, and nothing left to do
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run without the lock, so other workers can take jobs meanwhile.
        job();
    }
}

}  // namespace engine
