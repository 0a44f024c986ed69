/*
 * Converts between a count of local days and text, leaving the parsing and formatting of ISO text
 * to the wall clock; the slashed form is rewritten to ISO and back.
 */
#include "game/core/CalendarDate.h"

#include <cmath>


#include "engine/clock/WallClock.h"
#include "engine/core/Engine.h"

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

CalendarDate CalendarDate::Today() {
    // Floor, not a bare cast, keeps moments before 1970 on their own day: -1 second gives day -1,
    // where a cast would give 0.
    return CalendarDate(static_cast<long long>(std::floor(engine::Engine::current().clock().now_local_seconds() / kSecondsPerDay)));
}

std::optional<CalendarDate> CalendarDate::FromIso(std::string_view text) {
    const auto seconds = engine::WallClock::parse_iso_local(text);
    if (!seconds) return std::nullopt;
    return CalendarDate(static_cast<long long>(std::floor(*seconds / kSecondsPerDay)));
}

std::optional<CalendarDate> CalendarDate::FromSlashed(std::string_view text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    std::string iso(text);
    iso[4] = iso[7] = '-';
    return FromIso(iso + "T00:00:00");
}

std::string CalendarDate::Iso() const { return engine::WallClock::format_iso(static_cast<double>(day_) * kSecondsPerDay); }

std::string CalendarDate::Slashed() const {
    std::string text = Iso().substr(0, 10);
    text[4] = text[7] = '/';
    return text;
}
