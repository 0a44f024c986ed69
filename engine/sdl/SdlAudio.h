#pragma once
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixLimiter.h"

typedef struct Mix_Chunk Mix_Chunk;

namespace engine::sdl {

// Sound effects through SDL_mixer. Clips are given as sample data made by the game at
// start-up and converted once to the device's format. The mix runs in floats through a
// limiter (MixLimiter), so many effects at once never clip. Without an audio device (a CI
// machine, SDL_AUDIODRIVER=dummy failing, no sound card) everything is silent and
// nothing fails.
class SdlAudio final : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool has_device() const { return open_; }
    // Mono samples in -1..1 at `sample_rate`; a clip of the same name is replaced.
    void add_clip(const std::string& name, std::span<const float> mono, int sample_rate);
    bool has_clip(const std::string& name) const { return clips_.contains(name); }
    void play(const std::string& clip_name, float volume) override;
    // Clips asked for so far, by name, whether or not a device played them.
    const std::map<std::string, int>& played() const override { return played_; }

private:
    struct Clip {
        std::vector<unsigned char> data;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    bool subsystem_ = false;
    bool open_ = false;
    int device_rate_ = 44100;
    unsigned short device_format_ = 0;
    int device_channels_ = 2;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::unique_ptr<MixLimiter> limiter_;  // read by the device's thread while the device is open
    std::map<std::string, int> played_;
    std::set<std::string> unknown_reported_;
};

}  // namespace engine::sdl
