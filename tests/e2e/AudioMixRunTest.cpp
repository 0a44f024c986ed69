#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace {

// What SDL's disk driver wrote: the device's stream as the game opens it, 32-bit floats.
std::vector<float> recorded_samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// A round with every kind of sound, played in real time through SDL's disk audio driver:
// every action is heard, and not one sample of the recording reaches full scale, where a
// device clips it.
TEST(AudioMixRun, AFullBattleRecordedThroughTheDiskDriverNeverClipsAndEveryActionSounds) {
    engine::testing::ScratchFolder profile;
    const std::filesystem::path recording = profile.path() / "mix.raw";
    ProgramOptions options;
    options.arguments = {"--audio", "--seed", "3"};
    options.environment["SDL_AUDIODRIVER"] = "disk";
    options.environment["SDL_DISKAUDIOFILE"] = recording.string();
    const ProgramRun run = run_mergefront_file(profile.path(), MERGEFRONT_SOURCE_DIR "/tests/e2e/audio_battle.txt", options);
    ASSERT_EQ(run.exit_code, 0) << run.dump();

    const auto battles = replies_with(run.replies, "ended");
    ASSERT_EQ(battles.size(), 1u) << run.dump();
    EXPECT_TRUE(battles[0]["ended"].get<bool>()) << "the battle was fought to its end";
    const auto sounds = replies_with(run.replies, "played");
    ASSERT_EQ(sounds.size(), 1u) << run.dump();
    const nlohmann::json& played = sounds[0]["played"];
    for (const char* action : {"button", "deploy", "cannot", "merge", "reveal", "upgrade", "coin_land", "coin", "fight",
                               "hit", "arrow", "coin_pop", "fall", "pick", "place"})
        EXPECT_GE(played.value(action, 0), 1) << action << " was never heard: " << played.dump();
    EXPECT_EQ(played.value("win", 0) + played.value("lose", 0), 1) << played.dump();

    const std::vector<float> samples = recorded_samples(recording);
    ASSERT_GT(samples.size(), 2u * 44100u * 8u) << "at least eight seconds of stereo recorded";
    int clipped = 0;
    float peak = 0.0f;
    for (float s : samples) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::abs(s));
        clipped += std::abs(s) >= 1.0f;
    }
    EXPECT_EQ(clipped, 0) << "peak " << peak;
    EXPECT_GT(peak, 0.2f) << "the recording is all but silent";
}

}  // namespace
