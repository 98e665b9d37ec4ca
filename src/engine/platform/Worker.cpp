/*
 * Posted jobs wait in a queue guarded by the mutex, and one thread sleeps until there is a job or
 * a stop request.
 */
#include "engine/platform/Worker.h"

namespace fennimore {

Worker::Worker() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true when a stop finds jobs queued; the second test drops them.
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked so that posting never waits for a running job.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace fennimore
