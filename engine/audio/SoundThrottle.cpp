/*
 * Each request sounds now, queues a turn or is dropped; the caller polls due to collect queued
 * turns.
 */
#include "engine/audio/SoundThrottle.h"

#include <algorithm>

namespace engine {

bool SoundThrottle::request(const std::string& name, double now) {
    auto [it, first] = next_free_.try_emplace(name, now);
    double& next_free = it->second;
    if (first || now >= next_free) {
        next_free = now + rules_.gap;
        return true;
    }
    // With a gap of 0.05 and two waiting, four requests at time 0 give one start, turns at 0.05
    // and 0.10, and one drop.
    const auto queued = std::count_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.name == name; });
    if (queued >= rules_.max_waiting) return false;
    // Turns of different sounds interleave: keep the queue in the order of the turns.
    const Waiting turn{next_free, name};
    waiting_.insert(std::upper_bound(waiting_.begin(), waiting_.end(), turn,
                                     [](const Waiting& a, const Waiting& b) { return a.at < b.at; }),
                    turn);
    // Only a queued start moves the next free time on; a dropped one costs nothing.
    next_free += rules_.gap;
    return false;
}

std::vector<std::string> SoundThrottle::due(double now) {
    std::vector<std::string> out;
    while (!waiting_.empty() && waiting_.front().at <= now) {
        out.push_back(std::move(waiting_.front().name));
        waiting_.pop_front();
    }
    return out;
}

}  // namespace engine
