/*
 * Imitates playback without a device. Play reads how long a file lasts and gives the voice an end
 * time on the clock that the audio was given; the voice plays until that clock reaches it. Started
 * is raised for each sound that can be read, and Stopped when a voice is destroyed before its end.
 */
#include "Host/Sound/SilentAudio.h"

#include <limits>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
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
    try {
        // Comes first, so that an unreadable file raises no Started.
        const double length = Length(playback.file);
        Started.Raise(playback);
        // A loop never reaches its end, so destroying its voice always counts as stopping it.
        const double end = playback.loop ? std::numeric_limits<double>::infinity() : _clock() + length;
        return std::make_unique<TimedVoice>(*this, playback, end);
    } catch (const IoError& error) {
        return Unplayable(playback, error.what());
    }
}

double SilentAudio::Length(const std::filesystem::path& file) {
    if (const auto known = _lengths.find(file); known != _lengths.end()) return known->second;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    const std::string wave = Files::Read(file, Playback::kLargestFile);
    if (!SDL_LoadWAV_RW(StreamOver(wave), 1, &format, &samples, &bytes)) throw IoError(SDL_GetError());
    SDL_FreeWAV(samples);
    // 88200 bytes of 16-bit mono at 44100 Hz make 1 second. Starting with 8.0 keeps the division
    // out of integers.
    return _lengths[file] = 8.0 * bytes / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}
