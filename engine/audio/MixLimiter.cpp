/*
 * Scales the mix in place, one sample frame at a time, carrying the gain from one buffer to the
 * next.
 */
#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// After release_seconds of quiet, about 37% of the missing gain remains; the max calls prevent
// division by zero.
MixLimiter::MixLimiter(int sample_rate, int channels, Settings settings)
    : settings_(settings),
      channels_(std::max(channels, 1)),
      release_step_(1.0f - std::exp(-1.0f / (std::max(settings.release_seconds, 1e-3f) * static_cast<float>(std::max(sample_rate, 1))))) {}

void MixLimiter::process(std::span<float> interleaved) {
    const std::size_t step = static_cast<std::size_t>(channels_);
    for (std::size_t frame = 0; frame + step <= interleaved.size(); frame += step) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < step; ++c) peak = std::max(peak, std::abs(interleaved[frame + c] * settings_.master));
        // With a ceiling of 0.89, a peak of 1.78 after master asks for a gain of 0.5.
        const float wanted = peak > settings_.ceiling ? settings_.ceiling / peak : 1.0f;
        // Down at once, back up slowly; rising never passes what this frame allows.
        gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_step_;
        for (std::size_t c = 0; c < step; ++c) interleaved[frame + c] *= settings_.master * gain_;
    }
}

}  // namespace engine
