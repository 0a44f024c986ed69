/*
 * Tests sound sources, haptic pulses and particle effects against the headless back ends, which
 * count what was asked of them. build() creates an object inside instantiate, so a component wakes
 * with its fields already set, as play_on_awake needs. Tests then toggle the object or step the
 * engine and read the counts or the effect's clock.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/world/ParticleEffect.h"
#include "tests/support/TestEngine.h"

using engine::AudioSource;
using engine::ParticleEffect;

namespace {

struct Effects : ::testing::Test {
    TestEngine t;
    engine::HeadlessAudio& audio = dynamic_cast<engine::HeadlessAudio&>(t.engine.audio());
    // As a scene builder makes it: fields are set before the object wakes.
    template <class T, class Setup>
    T& build(const char* name, Setup setup) {
        // Set by the callback inside instantiate, which must have run before the reference is
        // returned.
        T* made = nullptr;
        t.engine.instantiate([&] {
            made = &t.scene().create(name).add_component<T>();
            setup(*made);
        });
        return *made;
    }
};

}  // namespace

TEST_F(Effects, AudioSourcePlaysItsClipWhenAskedOrWhenItsObjectAppears) {
    auto& coin = build<AudioSource>("coin", [](AudioSource& a) { a.clip = "coin"; });
    t.frames(2);
    EXPECT_TRUE(audio.played_clips.empty());
    coin.play();
    coin.play();
    EXPECT_EQ(audio.played_clips, (std::map<std::string, int>{{"coin", 2}}));

    auto& hit = build<AudioSource>("hit", [](AudioSource& a) {
        a.clip = "hit";
        a.play_on_awake = true;
    });
    // No frame has passed since build(): waking alone started the clip.
    EXPECT_EQ(audio.played_clips["hit"], 1);
    hit.game_object().set_active(false);
    hit.game_object().set_active(true);
    EXPECT_EQ(audio.played_clips["hit"], 2);

    t.scene().create("mute").add_component<AudioSource>().play();  // no clip: logged, nothing played
    // The clips are "coin" and "hit"; the mute source added no entry.
    EXPECT_EQ(audio.played_clips.size(), 2u);
}

TEST_F(Effects, HeavyImpactReachesTheHapticsBackEnd) {
    auto& haptics = dynamic_cast<engine::HeadlessHaptics&>(t.engine.haptics());
    engine::haptic_heavy_impact();
    engine::haptic_heavy_impact();
    EXPECT_EQ(haptics.pulses, 2);
}

TEST_F(Effects, ParticleEffectRunsForItsDurationThenStops) {
    auto& burst = build<ParticleEffect>("burst", [](ParticleEffect& p) { p.duration = 0.5f; });
    t.frames(1);
    EXPECT_FALSE(burst.is_playing());
    burst.play();
    // Three steps give 0.375 of the 0.5 s. The fourth lands exactly on 0.5, and reaching the
    // duration already counts as stopped.
    for (int i = 0; i < 3; ++i) t.engine.step(0.125, 0.125);
    EXPECT_TRUE(burst.is_playing());
    EXPECT_FLOAT_EQ(burst.time_since_play(), 0.375f);
    t.engine.step(0.125, 0.125);
    EXPECT_FALSE(burst.is_playing());

    // Playing again restarts the clock at 0, and stop() ends the effect without waiting for a
    // frame.
    burst.play();
    EXPECT_FLOAT_EQ(burst.time_since_play(), 0.0f);
    burst.stop();
    EXPECT_FALSE(burst.is_playing());
}

TEST_F(Effects, ParticleEffectPlaysOnAwakeEachActivationAndStopsWhenHidden) {
    auto& smoke = build<ParticleEffect>("smoke", [](ParticleEffect& p) { p.play_on_awake = true; });
    EXPECT_TRUE(smoke.is_playing());
    smoke.game_object().set_active(false);
    EXPECT_FALSE(smoke.is_playing());
    smoke.game_object().set_active(true);
    EXPECT_TRUE(smoke.is_playing());
    // With play_on_awake left at its default, a new effect stays idle.
    EXPECT_FALSE(t.scene().create("spark").add_component<ParticleEffect>().is_playing());
}
