/*
 * Answers from the override if one is set, otherwise from a result kept for 500 ms.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

bool Reachability::is_reachable() const {
    if (override_) return *override_;
    const auto now = std::chrono::steady_clock::now();
    if (!asked_at_ || now - *asked_at_ >= std::chrono::milliseconds(500)) {
        last_answer_ = ask_the_machine();
        asked_at_ = now;
    }
    return last_answer_;
}

bool Reachability::ask_the_machine() {
    ifaddrs* list = nullptr;
    // A failed query counts as no connection.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // ifa_addr is null for an interface without an address, which then does not count; the first
    // match ends the loop.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

}  // namespace engine
