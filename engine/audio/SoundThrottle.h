#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Spaces out starts of the same sound. A volley of arrows loosed in one frame is heard as
// a quick ripple instead of one blast that piles the same wave on itself: each name
// starts at most once every `gap` seconds, a few more starts wait their turn, and the
// rest are dropped (the ear does not count them).
class SoundThrottle {
public:
    struct Rules {
        double gap = 0.05;    // seconds between two starts of one sound
        int max_waiting = 2;  // starts of one sound that may wait for their turn
    };

    SoundThrottle() = default;
    explicit SoundThrottle(Rules rules) : rules_(rules) {}

    // A start of `name` asked for at `now`: true when it may sound at once; otherwise it
    // waits for its turn (see due) or, with enough already waiting, is dropped.
    bool request(const std::string& name, double now);
    // The waiting starts whose turn has come by `now`, in the order they were asked for.
    std::vector<std::string> due(double now);
    std::size_t waiting() const { return waiting_.size(); }

private:
    struct Waiting {
        double at;
        std::string name;
    };
    Rules rules_;
    std::map<std::string, double> next_free_;  // when each sound may start again
    std::deque<Waiting> waiting_;              // in the order of their turns
};

}  // namespace engine
