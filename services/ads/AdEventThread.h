#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace services {

// The thread an ad SDK reports its events on, with the SDK's own clock.
//
// Jobs wait on the clock, which the game advances once a frame (advance()), so a latency
// is measured in frames' worth of time and a headless run at a fixed step sees every
// answer on the same frame each time. Due jobs are handed to the worker thread at one
// advance() and finished by the next one: the worker runs beside the whole frame in
// between, so the game's hand-over to its frame thread is really exercised, and whatever
// the worker posts to the engine's dispatcher is there by the start of the frame after.
// A job handed over at the end of frame N is therefore seen by the game at frame N+2.
class AdEventThread {
public:
    AdEventThread() = default;
    ~AdEventThread();  // stops the worker; jobs not yet run are dropped
    AdEventThread(const AdEventThread&) = delete;
    AdEventThread& operator=(const AdEventThread&) = delete;

    // Runs `job` on the worker once the clock has moved on by `delay` seconds. Jobs due at
    // the same moment run in the order posted.
    void post(double delay, std::function<void()> job);
    // Waits for the jobs handed over by the previous call, moves the clock on and hands
    // over the jobs now due. Called from one thread (the game's), never from a job.
    void advance(double seconds);
    // Waits until every job handed over has run.
    void flush();
    double now() const;

private:
    void run();
    void flush_locked(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    double clock_ = 0.0;
    std::uint64_t next_order_ = 0;
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> waiting_;
    std::deque<std::function<void()>> handed_;
    bool running_job_ = false;
    bool stopping_ = false;
    std::thread worker_;  // started with the first hand-over
};

}  // namespace services
