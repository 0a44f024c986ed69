#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A date of the local calendar, taken from the engine's wall clock, so that tests and
// the console can move days forward and back.
class CalendarDate {
public:
    // Today on the engine's wall clock.
    static CalendarDate Today();
    // "YYYY-MM-DDTHH:MM:SS": the date of that moment. Empty for anything else.
    static std::optional<CalendarDate> FromIso(std::string_view text);
    // "yyyy/MM/dd". Empty for anything else.
    static std::optional<CalendarDate> FromSlashed(std::string_view text);

    // "YYYY-MM-DDT00:00:00": the start of the day.
    std::string Iso() const;
    // "yyyy/MM/dd".
    std::string Slashed() const;

    auto operator<=>(const CalendarDate&) const = default;

private:
    explicit CalendarDate(long long day) : day_(day) {}
    long long day_;  // days since 1970-01-01
};
