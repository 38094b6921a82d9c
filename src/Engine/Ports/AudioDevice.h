#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

/// One sound being played. Destroying it stops the sound. It must not outlive its device.
class Voice {
public:
    virtual ~Voice() = default;
    virtual bool IsPlaying() const = 0;
    /// A muted voice runs on in silence.
    virtual void SetMuted(bool muted) = 0;
};

struct Playback {
    /// Some sixty times the largest sound that is baked. A larger file is refused.
    static constexpr std::size_t kLargestFile = 16 << 20;

    std::filesystem::path file;  ///< A WAV file, whose stem is the clip's name.
    float volume = 1;
    bool loop = false;
    bool muted = false;
};

/// Where sounds go. Any number of voices overlap.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts at once. A file that cannot be played is logged and gives a voice that is not playing.
    virtual std::unique_ptr<Voice> Play(const Playback& playback) = 0;
};
