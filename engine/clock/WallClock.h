#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device's local date and time. Tests and the console can set it; it then
// runs on from the set moment. Headless runs simulate it: it moves with the frames'
// real-time steps, so seven simulated seconds read as seven seconds on the clock.
class WallClock {
public:
    void set_simulated(bool simulated);
    bool simulated() const { return simulated_; }
    // Called once a frame by the frame loop; moves a simulated clock.
    void advance(double real_seconds);

    // Seconds since 1970-01-01 00:00:00 of the local clock (no time-zone correction).
    double now_local_seconds() const;
    // Sets the local time from "YYYY-MM-DDTHH:MM:SS"; false when the text is malformed.
    bool set_local(std::string_view iso_local);
    void set_local_seconds(double local_seconds);
    void reset();  // back to the system clock
    // "YYYY-MM-DDTHH:MM:SS" of now_local_seconds().
    std::string now_iso() const;

    static std::optional<double> parse_iso_local(std::string_view iso_local);
    static std::string format_iso(double local_seconds);

private:
    static double system_local_seconds();
    std::optional<double> offset_;  // set time minus system time, in seconds
    bool simulated_ = false;
    double simulated_base_ = 0.0;     // kept apart from the small steps so they add up exactly
    double simulated_elapsed_ = 0.0;
};

}  // namespace engine
