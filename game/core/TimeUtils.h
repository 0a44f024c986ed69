#pragma once
#include <string>
#include <string_view>

// Time stamps under action names in stored settings, for how long something took
// across screens and scene loads. The clock is the device's local wall clock.
class TimeUtils {
public:
    static double GetCurrentTime();
    static void SetActionTime(std::string_view action);
    static double GetActionTime(std::string_view action);
    // Seconds since the stamp; 0 when never stamped. Negative when the clock went back.
    static double GetActionDeltaTime(std::string_view action);
    static double GetDouble(std::string_view key, double defaultValue);
    // The shortest text that reads back to the same double, independent of the locale.
    static std::string DoubleToString(double target);
    // Parses what DoubleToString wrote; 0 for text that is not a number.
    static double ParseDouble(std::string_view text);
};
