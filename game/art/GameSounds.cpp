#include "game/art/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(GameSounds::sample_rate);

// A small sound sketchpad: tones and noise mixed into one buffer.
class Track {
public:
    explicit Track(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    // A tone gliding from `from` to `to` Hz with a quick attack and an exponential decay;
    // `harmonics` adds odd overtones for a brighter, squarer voice.
    void tone(float start, float length, float from, float to, float gain, float decay, int harmonics = 0,
              float vibrato = 0.0f) {
        float phase = 0.0f;
        const std::size_t first = index(start), last = std::min(samples_.size(), index(start + length));
        for (std::size_t i = first; i < last; ++i) {
            const float t = static_cast<float>(i - first) / kRate;
            const float k = t / length;
            const float freq = (from + (to - from) * k) * (1.0f + vibrato * std::sin(kTau * 6.0f * t));
            phase += kTau * freq / kRate;
            float v = std::sin(phase);
            for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * (2 * h + 1)) / (2 * h + 1);
            const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-decay * t) * std::min(1.0f, (length - t) / 0.01f);
            samples_[i] += gain * v * envelope;
        }
    }
    // Noise, low-passed by `smooth` (0 raw .. 0.99 dull), fading out.
    void noise(float start, float length, float gain, float decay, float smooth) {
        const std::size_t first = index(start), last = std::min(samples_.size(), index(start + length));
        float held = 0.0f;
        for (std::size_t i = first; i < last; ++i) {
            seed_ = seed_ * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            held = held * smooth + white * (1.0f - smooth);
            const float t = static_cast<float>(i - first) / kRate;
            samples_[i] += gain * held * std::min(1.0f, t / 0.002f) * std::exp(-decay * t);
        }
    }
    // A plucked string (a bow's twang): a burst of noise recirculated through a delay line.
    void pluck(float start, float length, float freq, float gain) {
        const std::size_t period = static_cast<std::size_t>(kRate / freq);
        std::vector<float> ring(period);
        for (float& r : ring) {
            seed_ = seed_ * 1664525u + 1013904223u;
            r = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        }
        const std::size_t first = index(start), last = std::min(samples_.size(), index(start + length));
        for (std::size_t i = first, j = 0; i < last; ++i, ++j) {
            const std::size_t a = j % period, b = (j + 1) % period;
            samples_[i] += gain * ring[a];
            ring[a] = 0.5f * (ring[a] + ring[b]) * 0.994f;
        }
    }
    // Scales the loudest sample to `peak`.
    std::vector<float> finish(float peak) {
        float loudest = 0.0f;
        for (float s : samples_) loudest = std::max(loudest, std::abs(s));
        if (loudest > 0.0f)
            for (float& s : samples_) s *= peak / loudest;
        return std::move(samples_);
    }

private:
    static std::size_t index(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate); }
    std::vector<float> samples_;
    std::uint32_t seed_ = 0x2545F491u;
};

float note(int semitones_from_a4) { return 440.0f * std::pow(2.0f, semitones_from_a4 / 12.0f); }

}  // namespace

std::vector<GameSounds::Clip> GameSounds::synthesise() {
    std::vector<Clip> clips;

    Track button(0.07f);  // a soft, short pop
    button.tone(0.0f, 0.07f, 900.0f, 620.0f, 0.8f, 55.0f);
    button.noise(0.0f, 0.01f, 0.25f, 400.0f, 0.3f);
    clips.push_back({"button", button.finish(0.6f)});

    Track deploy(0.26f);  // a creature lands on the board: a thump and a puff
    deploy.tone(0.0f, 0.22f, 190.0f, 70.0f, 1.0f, 16.0f);
    deploy.noise(0.0f, 0.2f, 0.5f, 22.0f, 0.85f);
    deploy.tone(0.05f, 0.18f, 520.0f, 780.0f, 0.2f, 18.0f);
    clips.push_back({"deploy", deploy.finish(0.8f)});

    Track coin(0.36f);  // the classic two-step chime
    coin.tone(0.0f, 0.07f, note(14), note(14), 0.6f, 10.0f, 2);
    coin.tone(0.065f, 0.29f, note(19), note(19), 0.6f, 9.0f, 2);
    clips.push_back({"coin", coin.finish(0.7f)});

    Track upgrade(0.5f);  // a rising arpeggio with a sparkle on top
    const int steps[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) upgrade.tone(i * 0.075f, 0.2f, note(steps[i]), note(steps[i]), 0.5f, 9.0f, 1);
    upgrade.tone(0.3f, 0.2f, note(27), note(31), 0.2f, 14.0f);
    clips.push_back({"upgrade", upgrade.finish(0.7f)});

    Track arrow(0.24f);  // the bow's twang and the arrow's swish
    arrow.pluck(0.0f, 0.18f, 196.0f, 0.7f);
    arrow.noise(0.02f, 0.22f, 0.6f, 14.0f, 0.6f);
    clips.push_back({"arrow", arrow.finish(0.7f)});

    Track win(1.1f);  // a bright fanfare ending on a held note
    const int fanfare[] = {-2, 3, 7};
    for (int i = 0; i < 3; ++i) win.tone(i * 0.13f, 0.16f, note(fanfare[i]), note(fanfare[i]), 0.5f, 5.0f, 2);
    win.tone(0.39f, 0.7f, note(10), note(10), 0.55f, 2.6f, 2, 0.006f);
    win.tone(0.39f, 0.7f, note(3), note(3), 0.3f, 2.6f, 1);
    clips.push_back({"win", win.finish(0.75f)});

    Track lose(1.2f);  // a slow slide down, the last note wobbling
    const int fall[] = {-2, -3, -4};
    for (int i = 0; i < 3; ++i) lose.tone(i * 0.22f, 0.24f, note(fall[i]), note(fall[i]), 0.5f, 3.0f, 1);
    lose.tone(0.66f, 0.54f, note(-5), note(-7), 0.55f, 2.4f, 1, 0.02f);
    clips.push_back({"lose", lose.finish(0.7f)});

    Track merge(0.3f);  // two creatures become one: a rising bloop with a glint on top
    merge.tone(0.0f, 0.16f, 260.0f, 720.0f, 0.8f, 12.0f, 1);
    merge.noise(0.0f, 0.08f, 0.25f, 60.0f, 0.7f);
    merge.tone(0.1f, 0.2f, note(24), note(24), 0.25f, 16.0f);
    clips.push_back({"merge", merge.finish(0.7f)});

    Track reveal(0.9f);  // the close-up's turn to the new creature: a swell that opens into a chord
    reveal.noise(0.0f, 0.5f, 0.25f, 3.0f, 0.9f);
    const int chord[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) reveal.tone(0.12f + i * 0.05f, 0.7f, note(chord[i]), note(chord[i]), 0.35f, 4.0f, 1, 0.004f);
    clips.push_back({"reveal", reveal.finish(0.7f)});

    Track fight(0.6f);  // to battle: a drum and a short horn call
    fight.tone(0.0f, 0.25f, 130.0f, 48.0f, 1.0f, 10.0f);
    fight.noise(0.0f, 0.12f, 0.5f, 30.0f, 0.8f);
    fight.tone(0.08f, 0.16f, note(-14), note(-14), 0.4f, 4.0f, 3);
    fight.tone(0.24f, 0.34f, note(-9), note(-9), 0.45f, 3.0f, 3, 0.005f);
    clips.push_back({"fight", fight.finish(0.75f)});

    Track hit(0.14f);  // a melee blow: a short thud with a smack of noise
    hit.tone(0.0f, 0.12f, 170.0f, 60.0f, 1.0f, 28.0f);
    hit.noise(0.0f, 0.06f, 0.7f, 70.0f, 0.5f);
    clips.push_back({"hit", hit.finish(0.6f)});

    Track coin_pop(0.09f);  // a blow pays: a tiny bright blip over the coin text
    coin_pop.tone(0.0f, 0.09f, note(26), note(28), 0.6f, 30.0f, 1);
    clips.push_back({"coin_pop", coin_pop.finish(0.55f)});

    Track coin_land(0.07f);  // one flying coin reaches its counter: a soft tick
    coin_land.tone(0.0f, 0.07f, note(21), note(21), 0.6f, 45.0f, 2);
    clips.push_back({"coin_land", coin_land.finish(0.55f)});

    Track cannot(0.28f);  // a press that cannot buy: a low, flat double buzz
    cannot.tone(0.0f, 0.1f, 150.0f, 140.0f, 0.6f, 8.0f, 3);
    cannot.tone(0.13f, 0.14f, 140.0f, 120.0f, 0.6f, 8.0f, 3);
    clips.push_back({"cannot", cannot.finish(0.6f)});

    Track knocked_out(0.34f);  // a creature falls in battle: a soft bump and a puff that sinks away
    knocked_out.tone(0.0f, 0.3f, 330.0f, 110.0f, 0.7f, 9.0f, 1);
    knocked_out.noise(0.0f, 0.28f, 0.45f, 12.0f, 0.9f);
    knocked_out.tone(0.02f, 0.12f, 95.0f, 60.0f, 0.6f, 20.0f);
    clips.push_back({"fall", knocked_out.finish(0.6f)});

    Track pick(0.08f);  // a creature lifted off its cell: a light upward blip
    pick.tone(0.0f, 0.08f, 520.0f, 940.0f, 0.7f, 30.0f);
    clips.push_back({"pick", pick.finish(0.55f)});

    Track place(0.12f);  // a creature set down on a cell: a soft wooden tap
    place.tone(0.0f, 0.11f, 260.0f, 150.0f, 0.8f, 30.0f);
    place.noise(0.0f, 0.03f, 0.35f, 90.0f, 0.6f);
    clips.push_back({"place", place.finish(0.6f)});

    return clips;
}

const std::vector<GameSounds::Level>& GameSounds::levels() {
    // Frequent sounds sit lower, so a busy battle leaves room for the win or loss over it.
    static const std::vector<Level> mix = {
        {"button", 0.8f}, {"deploy", 0.9f}, {"coin", 0.8f},   {"upgrade", 0.9f},  {"arrow", 0.45f},
        {"win", 1.0f},    {"lose", 1.0f},   {"merge", 0.85f}, {"reveal", 0.9f},   {"fight", 0.9f},
        {"hit", 0.5f},    {"coin_pop", 0.35f}, {"coin_land", 0.45f}, {"cannot", 0.8f},  {"fall", 0.55f},
        {"pick", 0.5f},   {"place", 0.6f},
    };
    return mix;
}
