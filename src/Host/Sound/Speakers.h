#pragma once

#include <optional>

#include "Host/Sound/Mixer.h"
#include "Host/Sound/SilentAudio.h"

/// The machine's sound device, or silence where it has none.
class Speakers final : public AudioDevice {
public:
    Speakers();

    /// Takes a while. The first sound does it if nobody has before.
    void Open();
    void SetPaused(bool paused);
    std::unique_ptr<Voice> Play(const Playback& playback) override;

private:
    bool _opened = false;
    std::optional<Mixer> _mixer;
    SilentAudio _silence;
};
