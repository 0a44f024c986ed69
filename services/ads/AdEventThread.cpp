/*
 * Jobs move from a map sorted by due time into a queue of due ones, which a single worker thread
 * empties one job at a time. One mutex guards both containers, the clock and the flags. The worker
 * sleeps on work_, while callers waiting for it to finish sleep on idle_.
 */
#include "services/ads/AdEventThread.h"

#include "engine/core/LoggingThread.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace services {

namespace {
// 1/60 s steps add up to slightly less than the latency they should reach.
constexpr double kClockSlack = 1e-6;
}  // namespace

AdEventThread::~AdEventThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void AdEventThread::post(double delay, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    // The order number keeps keys unique, so jobs due at the same time never displace each other.
    waiting_.emplace(std::make_pair(clock_ + delay, next_order_++), std::move(job));
}

void AdEventThread::advance(double seconds) {
    std::unique_lock lock(mutex_);
    // Waiting before the clock moves lets a running job's own post() count its delay from the time
    // it was handed over.
    flush_locked(lock);
    clock_ += seconds;
    bool handed = false;
    // At clock 0.4999995 a job due at 0.5 already goes, since the slack reaches 0.5000005.
    while (!waiting_.empty() && waiting_.begin()->first.first <= clock_ + kClockSlack) {
        handed_.push_back(std::move(waiting_.begin()->second));
        waiting_.erase(waiting_.begin());
        handed = true;
    }
    if (!handed) return;
    if (!worker_.joinable()) worker_ = engine::start_logging_thread([this] { run(); });
    lock.unlock();
    work_.notify_one();
}

void AdEventThread::flush() {
    std::unique_lock lock(mutex_);
    flush_locked(lock);
}

void AdEventThread::flush_locked(std::unique_lock<std::mutex>& lock) {
    // The queue is already empty while its last job runs, hence the flag.
    idle_.wait(lock, [this] { return handed_.empty() && !running_job_; });
}

double AdEventThread::now() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void AdEventThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !handed_.empty(); });
        if (stopping_) break;
        std::function<void()> job = std::move(handed_.front());
        handed_.pop_front();
        running_job_ = true;
        // Unlocked so that the job can call post() or now(), which lock the same mutex.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            spdlog::error("ad network event failed: {}", e.what());  // one broken listener must not stop the others
        }
        job = nullptr;  // what the job captured is released here, before the frame thread may go on
        lock.lock();
        running_job_ = false;
        if (handed_.empty()) idle_.notify_all();
    }
    running_job_ = false;
    idle_.notify_all();
}

}  // namespace services
