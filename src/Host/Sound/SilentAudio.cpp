#include "Host/Sound/SilentAudio.h"

#include <limits>

#include "Engine/Core/Log.h"
#include "Host/SdlPointer.h"
#include "Host/Sound/Unplayable.h"

class SilentAudio::TimedVoice final : public Voice {
public:
    TimedVoice(SilentAudio& audio, Playback playback, double end)
        : _audio(audio), _playback(std::move(playback)), _end(end) {}

    ~TimedVoice() override {
        if (IsPlaying()) Log::Contain([this] { _audio.Stopped.Raise(_playback); });
    }

    bool IsPlaying() const override { return _audio._clock() < _end; }
    void SetMuted(bool muted) override { _playback.muted = muted; }

private:
    SilentAudio& _audio;
    Playback _playback;
    double _end;
};

std::unique_ptr<Voice> SilentAudio::Play(const Playback& playback) {
    const double length = Length(playback.file);
    if (length == 0) return Unplayable(playback);
    Started.Raise(playback);
    const double end = playback.loop ? std::numeric_limits<double>::infinity() : _clock() + length;
    return std::make_unique<TimedVoice>(*this, playback, end);
}

double SilentAudio::Length(const std::filesystem::path& file) {
    if (const auto known = _lengths.find(file); known != _lengths.end()) return known->second;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) return 0;
    SDL_FreeWAV(samples);
    return _lengths[file] = 8.0 * bytes / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}
