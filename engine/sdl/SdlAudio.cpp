/*
 * Plays named sound effects through SDL_mixer. The constructor opens the device and hooks the
 * limiter into the mix; add_clip converts samples to the device's format, and play puts a
 * converted clip on a free channel. When no device opens, clips are still registered and plays
 * still counted, so callers need no special case. SDL mixes on its own thread, so channels are
 * halted before a clip's data goes away.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
constexpr int kChannels = 16;  // effects that may sound at once

// The mix is made in floats, which SDL adds up without clamping, so the limiter sees the
// true sum and brings it under full scale before the device turns it into its own format.
void limit_mix(void* limiter, Uint8* stream, int bytes) {
    // SDL gives the length in bytes; the limiter works on floats in place, so 8192 bytes become a
    // span of 2048 samples.
    static_cast<MixLimiter*>(limiter)->process(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("audio: no audio device ({}); the game runs silent", SDL_GetError());
        return;
    }
    // Set apart from open_, because the subsystem may start and the device still fail to open; the
    // destructor then undoes only what succeeded.
    subsystem_ = true;
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        spdlog::info("audio: cannot open the audio device ({}); the game runs silent", Mix_GetError());
        return;
    }
    open_ = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Clips and limiter are set up from the values reported here, not from those asked for above.
    Mix_QuerySpec(&frequency, &format, &channels);
    device_rate_ = frequency;
    device_format_ = format;
    device_channels_ = channels;
    Mix_AllocateChannels(kChannels);
    // The callback reads the stream as floats, so it is installed for that format only.
    if (device_format_ == AUDIO_F32SYS) {
        limiter_ = std::make_unique<MixLimiter>(device_rate_, device_channels_);
        Mix_SetPostMix(limit_mix, limiter_.get());
    } else {
        spdlog::warn("audio: the mix is not in floats (format {:#x}); loud moments may clip", device_format_);
    }
}

SdlAudio::~SdlAudio() {
    // Playback and the callback stop before any chunk is freed. The limiter is a member, so it
    // outlives this body and with it the open device.
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
    }
    for (auto& [name, clip] : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);  // a quick-loaded chunk leaves its data to us
    clips_.clear();
    if (open_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::add_clip(const std::string& name, std::span<const float> mono, int sample_rate) {
    if (auto it = clips_.find(name); it != clips_.end()) {
        if (open_) Mix_HaltChannel(-1);  // a playing channel may still read the old data
        if (it->second->chunk) Mix_FreeChunk(it->second->chunk);
        clips_.erase(it);
    }
    // The clip is stored even when it gets no chunk, so play() finds the name and stays silent
    // instead of reporting it as unknown.
    auto clip = std::make_unique<Clip>();
    if (open_ && !mono.empty()) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sample_rate, device_format_, static_cast<Uint8>(device_channels_),
                              device_rate_) < 0) {
            spdlog::error("audio: clip '{}': cannot convert to the device's format: {}", name, SDL_GetError());
        } else {
            const std::size_t bytes = mono.size() * sizeof(float);
            // SDL converts in place, so the buffer needs room for the largest intermediate size.
            // 1000 mono floats take 4000 bytes; as stereo floats at the same rate they end as
            // 8000, which is what len_cvt reports.
            std::vector<unsigned char> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
            std::memcpy(buffer.data(), mono.data(), bytes);
            cvt.buf = buffer.data();
            cvt.len = static_cast<int>(bytes);
            if (cvt.needed) SDL_ConvertAudio(&cvt);
            buffer.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
            clip->data = std::move(buffer);
            clip->chunk = Mix_QuickLoad_RAW(clip->data.data(), static_cast<Uint32>(clip->data.size()));
        }
    }
    clips_[name] = std::move(clip);
}

void SdlAudio::play(const std::string& clip_name, float volume) {
    // Counted before any check, so unknown names count too.
    ++played_[clip_name];
    auto it = clips_.find(clip_name);
    if (it == clips_.end()) {
        if (unknown_reported_.insert(clip_name).second) spdlog::warn("audio: no clip named '{}'", clip_name);
        return;
    }
    if (!open_ || !it->second->chunk) return;
    // -1 takes any free channel; when all 16 are busy the call fails and this effect is dropped.
    const int channel = Mix_PlayChannel(-1, it->second->chunk, 0);
    // A channel keeps its last volume, so it is set for each play: 0.5 becomes 64 of 128.
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine::sdl
