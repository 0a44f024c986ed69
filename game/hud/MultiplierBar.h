#pragma once
#include <optional>
#include <vector>

// The arrow that sweeps back and forth over a bar of multiplier zones, as the result
// screens and the challenge win panel show it. It knows the arrow's x and the zones;
// the screen that owns it moves its arrow to `x` and shows the offer.
class MultiplierBar {
public:
    // from <= x < to, or from <= x <= to when `includes_to`.
    struct Zone {
        float from;
        float to;
        int multiplier;
        bool includes_to = false;
    };

    MultiplierBar(std::vector<Zone> zones, float min_x, float max_x, float speed);

    // The main result screens' zones: x5 in the middle, a little right of 0.
    static std::vector<Zone> WinRewardZones();

    // One frame of the sweep: moves the arrow from `x`, turns at either limit, and
    // returns the new x clamped to the limits.
    float sweep(float x, float frame_seconds);
    // The multiplier of the zone under x; none outside every zone.
    std::optional<int> multiplier_at(float x) const;

    bool moving_right() const { return moving_right_; }
    void start_right() { moving_right_ = true; }
    const std::vector<Zone>& zones() const { return zones_; }
    float min_x() const { return min_x_; }
    float max_x() const { return max_x_; }

private:
    std::vector<Zone> zones_;
    float min_x_;
    float max_x_;
    float speed_;
    bool moving_right_ = true;
};
