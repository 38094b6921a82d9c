/*
 * Plays clips through SDL_mixer, with one channel for each live voice. Play loads a clip on first
 * use and keeps it until the mixer goes; a voice takes a channel when made and returns it when
 * destroyed. Voices refer to the mixer, so they must be gone before it is.
 */
#include "Host/Sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"
#include "Host/Sound/Unplayable.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr float kHeadroom = 0.75f;
constexpr float kLimiterKnee = 0.6f;

/// Bends the peaks of overlapping sounds towards full scale, where they would otherwise be cut off.
void Limit(void*, Uint8* stream, int bytes) {
    constexpr float kRoom = 1 - kLimiterKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float excess = std::abs(sample) - kLimiterKnee;
        // The curve leaves the knee without a jump and never passes 1: a sample of 1.0 becomes
        // 0.8.
        if (excess > 0) sample = std::copysign(kLimiterKnee + kRoom * excess / (kRoom + excess), sample);
    }
}

}  // namespace

class Mixer::ChannelVoice final : public Voice {
public:
    ChannelVoice(Mixer& mixer, Mix_Chunk& clip, const Playback& playback)
        : _mixer(mixer),
          _channel(mixer.TakeChannel()),
          _volume(static_cast<int>(std::clamp(playback.volume, 0.f, 1.f) * kHeadroom * MIX_MAX_VOLUME)) {
        // The volume is set before the sound starts, as the channel may still have that of its
        // last voice.
        SetMuted(playback.muted);
        Mix_PlayChannel(_channel, &clip, playback.loop ? -1 : 0);
    }

    ~ChannelVoice() override {
        // The channel must be silent before another voice can take it.
        Mix_HaltChannel(_channel);
        _mixer._freeChannels.push_back(_channel);
    }

    // A paused channel still counts as playing.
    bool IsPlaying() const override { return Mix_Playing(_channel) != 0; }
    void SetMuted(bool muted) override { Mix_Volume(_channel, muted ? 0 : _volume); }

private:
    Mixer& _mixer;
    int _channel;
    int _volume;
};

Mixer::Mixer() {
    // Allowing no format changes guarantees the float samples that Limit expects.
    if (!_audio.IsRunning() || Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        throw IoError(SDL_GetError());
    }
    Mix_SetPostMix(Limit, nullptr);
}

Mixer::~Mixer() {
    // Chunks have to be freed while SDL_mixer is still open, and members are destroyed only after
    // this body.
    _clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Voice> Mixer::Play(const Playback& playback) {
    try {
        // The clip is loaded before the voice is made, so a failed load takes no channel.
        return std::make_unique<ChannelVoice>(*this, Clip(playback.file), playback);
    } catch (const IoError& error) {
        return Unplayable(playback, error.what());
    }
}

void Mixer::SetPaused(bool paused) {
    (paused ? Mix_Pause : Mix_Resume)(-1);
}

Mix_Chunk& Mixer::Clip(const std::filesystem::path& file) {
    auto& clip = _clips[file];
    // The file's bytes are a temporary that lasts until this statement ends, by when the stream is
    // closed. A failed load leaves the entry empty, and the next call tries again.
    if (!clip) clip.reset(Mix_LoadWAV_RW(StreamOver(Files::Read(file, Playback::kLargestFile)), 1));
    if (!clip) throw IoError(SDL_GetError());
    return *clip;
}

int Mixer::TakeChannel() {
    if (_freeChannels.empty()) {
        // Adding one channel leaves the others playing, and the old count is the new channel's
        // number.
        Mix_AllocateChannels(_channelCount + 1);
        return _channelCount++;
    }
    const int channel = _freeChannels.back();
    _freeChannels.pop_back();
    return channel;
}
