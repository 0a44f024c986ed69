/*
 * Keeps local time as a plain count of seconds, read either from the system clock plus an optional
 * offset or from a simulated base plus elapsed steps. Text is converted to and from that count
 * with the UTC functions, so no time zone is applied twice.
 */
#include "engine/clock/WallClock.h"

#include <ctime>
#include <cstdio>

namespace engine {

double WallClock::system_local_seconds() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Read the local fields back as if they were UTC: seconds on the local clock.
    const double whole = static_cast<double>(timegm(&local));
    // time_t holds whole seconds, so the part of a second is added back separately.
    const double frac = duration<double>(now - system_clock::from_time_t(t)).count();
    return whole + frac;
}

void WallClock::set_simulated(bool simulated) {
    // Simulation starts from the time shown at that moment, so the clock does not jump; a repeated
    // true changes nothing. Switching it off returns to system time plus any earlier offset.
    if (simulated && !simulated_) {
        simulated_base_ = now_local_seconds();
        simulated_elapsed_ = 0.0;
    }
    simulated_ = simulated;
}

void WallClock::advance(double real_seconds) {
    if (simulated_) simulated_elapsed_ += real_seconds;
}

double WallClock::now_local_seconds() const {
    if (simulated_) return simulated_base_ + simulated_elapsed_;
    return system_local_seconds() + offset_.value_or(0.0);
}

void WallClock::set_local_seconds(double local_seconds) {
    if (simulated_) {
        simulated_base_ = local_seconds;
        simulated_elapsed_ = 0.0;
    } else
        offset_ = local_seconds - system_local_seconds();
}

bool WallClock::set_local(std::string_view iso_local) {
    const auto seconds = parse_iso_local(iso_local);
    if (!seconds) return false;
    set_local_seconds(*seconds);
    return true;
}

void WallClock::reset() {
    offset_.reset();
    // A simulated clock stays simulated and restarts from the system's time.
    if (simulated_) set_local_seconds(system_local_seconds());
}

std::string WallClock::now_iso() const { return format_iso(now_local_seconds()); }

std::optional<double> WallClock::parse_iso_local(std::string_view iso_local) {
    if (iso_local.size() != 19) return std::nullopt;
    std::tm tm{};
    char tail = 0;
    const std::string text(iso_local);
    // The final %c catches leftover text: "2026-1-02T03:04:05x" has 19 characters but converts
    // seven fields, not six, and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &tail) != 6)
        return std::nullopt;
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 59 || tm.tm_hour < 0 || tm.tm_min < 0 || tm.tm_sec < 0)
        return std::nullopt;
    const int day = tm.tm_mday, month = tm.tm_mon;
    // tm counts years from 1900 and months from 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    const std::time_t t = timegm(&tm);
    std::tm check{};
    // timegm rolls impossible dates over: 30 February 2026 becomes 2 March, so the day read back
    // no longer matches.
    gmtime_r(&t, &check);
    if (check.tm_mday != day || check.tm_mon != month - 1) return std::nullopt;  // 2026-02-30 and the like
    return static_cast<double>(t);
}

std::string WallClock::format_iso(double local_seconds) {
    // The cast drops the fraction, so 5.9 seconds prints as 05.
    const std::time_t t = static_cast<std::time_t>(local_seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

}  // namespace engine
