/*
 * The game's synthesised sounds are checked as plain sample data, then played through SdlAudio on
 * SDL's dummy driver and with a driver that does not exist. AudioDriver picks the driver through
 * the environment, so it has to be set up before the SdlAudio that reads it. Play and pulse counts
 * stand in for hearing or feeling anything: they rise on each request, even when no device, clip
 * or controller can answer it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlHaptics.h"
#include "game/art/GameSounds.h"

namespace {

// Runs with SDL's audio driver set to `driver`, then puts the setting back.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // The old value is copied into a string because the pointer from getenv may no longer hold
        // once setenv changes the variable.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        // An empty saved_ stands for a variable that was not set, so it is removed again rather
        // than set to nothing.
        if (saved_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

}  // namespace

namespace {

// Every sound the game plays by name: one clip each, with a level in the mix.
std::set<std::string> mixed_names() {
    // The level checks run inside this helper, so a bad level fails whichever test called it.
    std::set<std::string> names;
    for (const GameSounds::Level& level : GameSounds::levels()) {
        EXPECT_GT(level.volume, 0.0f) << level.name;
        EXPECT_LE(level.volume, 1.0f) << level.name;
        names.insert(level.name);
    }
    return names;
}

}  // namespace

TEST(GameSounds, ShortDistinctEffectsForEverySoundTheGamePlays) {
    const auto clips = GameSounds::synthesise();
    std::set<std::string> names;
    std::set<std::vector<float>> shapes;
    for (const auto& clip : clips) {
        names.insert(clip.name);
        shapes.insert(clip.samples);
        const double seconds = static_cast<double>(clip.samples.size()) / GameSounds::sample_rate;
        EXPECT_GT(seconds, 0.04) << clip.name;
        EXPECT_LT(seconds, 1.5) << clip.name;
        float peak = 0.0f;
        for (float s : clip.samples) {
            // A NaN would slip past the peak check, since std::max keeps the old peak when
            // compared with one, so each sample is tested first.
            ASSERT_TRUE(std::isfinite(s)) << clip.name;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GE(peak, 0.5f) << clip.name << " is too quiet";
        EXPECT_LE(peak, 0.8f) << clip.name << " leaves no headroom";
        // A clip that stops far from zero jumps to silence, and that jump is heard as a click.
        EXPECT_LT(std::abs(clip.samples.back()), 0.05f) << clip.name << " ends with a click";
    }
    EXPECT_EQ(names, (std::set<std::string>{"button", "deploy", "coin", "upgrade", "arrow", "win", "lose", "merge",
                                            "reveal", "fight", "hit", "coin_pop", "coin_land", "cannot", "fall",
                                            "pick", "place"}));
    // Equal sets mean that no clip lacks a level in the mix and no level lacks a clip.
    EXPECT_EQ(names, mixed_names());
    // Clips with identical samples would fall together in the set and make it smaller than the
    // list.
    EXPECT_EQ(shapes.size(), clips.size());
}

TEST(SdlAudio, PlaysEveryGameSoundOnTheDummyDevice) {
    // Declared before the audio so that it is destroyed after it: the setting is put back only
    // once the audio is gone.
    AudioDriver driver("dummy");
    engine::sdl::SdlAudio audio;
    EXPECT_TRUE(audio.has_device()) << "SDL's dummy driver is a device that plays into nothing";
    for (const auto& clip : GameSounds::synthesise()) audio.add_clip(clip.name, clip.samples, GameSounds::sample_rate);
    for (const std::string& name : mixed_names()) {
        EXPECT_TRUE(audio.has_clip(name));
        audio.play(name, 0.8f);
    }
    audio.play("coin", 1.0f);
    audio.play("no such sound", 1.0f);
    // One play came from the loop over all names and one from the call above. The unknown name is
    // counted as well, though it has no clip.
    EXPECT_EQ(audio.played().at("coin"), 2);
    EXPECT_EQ(audio.played().at("no such sound"), 1);
}

TEST(SdlAudio, NoDeviceMeansSilenceNotFailure) {
    AudioDriver driver("no-such-driver");
    engine::sdl::SdlAudio audio;
    EXPECT_FALSE(audio.has_device());
    const auto clips = GameSounds::synthesise();
    audio.add_clip(clips.front().name, clips.front().samples, GameSounds::sample_rate);
    audio.play(clips.front().name, 1.0f);
    EXPECT_EQ(audio.played().at(clips.front().name), 1);
}

TEST(SdlHaptics, HeavyImpactWithoutAControllerDoesNothing) {
    engine::sdl::SdlHaptics haptics;
    // With a controller attached the test could not show what happens without one, so it is
    // skipped.
    if (haptics.has_controller()) GTEST_SKIP() << "a game controller is attached to this machine";
    haptics.heavy_impact();
    haptics.heavy_impact();
    EXPECT_EQ(haptics.pulses(), 2);
}
