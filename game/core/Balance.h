#pragma once
#include <cstdint>
#include <limits>

// Coins, gems and prices are 32-bit values in the profile. A player who keeps winning reaches the top of that
// range, so credits and price rises stop at the largest value instead of wrapping to a negative balance.
struct Balance {
    static constexpr int Top = std::numeric_limits<int>::max();

    // balance + amount, held within the 32-bit range.
    static constexpr int add(int balance, int amount) {
        const std::int64_t sum = std::int64_t{balance} + amount;
        if (sum > Top) return Top;
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }

    // amount x factor (a reward and its multiplier), held within the 32-bit range.
    static constexpr int times(int amount, int factor) {
        const std::int64_t product = std::int64_t{amount} * factor;
        if (product > Top) return Top;
        if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(product);
    }
};
