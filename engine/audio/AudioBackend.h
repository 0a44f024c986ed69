#pragma once
#include <map>
#include <string>

namespace engine {

// Plays named sound clips. The SDL back end synthesises and mixes them; the
// headless one only counts what was asked, so tests can see it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const std::string& clip_name, float volume) = 0;
    // How often each clip was asked for so far, whether or not a device sounded it.
    virtual const std::map<std::string, int>& played() const = 0;
};

class HeadlessAudio final : public AudioBackend {
public:
    void play(const std::string& clip_name, float) override { ++played_clips[clip_name]; }
    const std::map<std::string, int>& played() const override { return played_clips; }
    std::map<std::string, int> played_clips;
};

// One heavy-impact haptic pulse: a controller rumble where one is present.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void heavy_impact() = 0;
};

class HeadlessHaptics final : public HapticsBackend {
public:
    void heavy_impact() override { ++pulses; }
    int pulses = 0;
};

}  // namespace engine
