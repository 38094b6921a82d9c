#pragma once

#include <functional>
#include <map>

#include "Engine/Core/Event.h"
#include "Engine/Ports/AudioDevice.h"

/// Plays nothing, but its voices last as long as their clips would on the given clock.
class SilentAudio final : public AudioDevice {
public:
    /// Tells the time in seconds.
    using Clock = std::function<double()>;

    explicit SilentAudio(Clock clock) : _clock(std::move(clock)) {}

    std::unique_ptr<Voice> Play(const Playback& playback) override;

    Event<const Playback&> Started;
    /// A voice was destroyed while it was still playing.
    Event<const Playback&> Stopped;

private:
    class TimedVoice;

    /// Throws IoError when the file cannot be played.
    double Length(const std::filesystem::path& file);

    Clock _clock;
    std::map<std::filesystem::path, double> _lengths;
};
