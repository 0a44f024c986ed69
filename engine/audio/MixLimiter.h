#pragma once
#include <span>

namespace engine {

// The last stage of the effects mix. Effects that land together (a win fanfare over a
// hit, coins and an arrow) add up past full scale; a hard clip there crackles. The mix
// is first turned down by `master` to leave headroom, then any peak that would still pass
// `ceiling` is caught at once and the gain recovers over `release_seconds`, so no sample
// ever leaves the mix beyond the ceiling.
class MixLimiter {
public:
    struct Settings {
        float master = 0.7f;
        float ceiling = 0.89f;  // about -1 dB of full scale
        float release_seconds = 0.12f;
    };

    MixLimiter(int sample_rate, int channels) : MixLimiter(sample_rate, channels, Settings{}) {}
    MixLimiter(int sample_rate, int channels, Settings settings);

    // Interleaved samples of `channels` channels, in place; all channels of one sample
    // frame share one gain so the stereo picture stays put.
    void process(std::span<float> interleaved);
    // The gain now applied after the master gain: 1 while nothing is caught.
    float gain() const { return gain_; }

private:
    Settings settings_;
    int channels_;
    float release_step_;  // share of the way back to full gain made each sample frame
    float gain_ = 1.0f;
};

}  // namespace engine
