#pragma once

#include <map>
#include <vector>

#include <SDL_mixer.h>

#include "Engine/Ports/AudioDevice.h"
#include "Host/SdlPointer.h"
#include "Host/Subsystem.h"

/// The machine's sound device. Throws IoError when there is none.
class Mixer final : public AudioDevice {
public:
    Mixer();
    ~Mixer() override;

    std::unique_ptr<Voice> Play(const Playback& playback) override;
    /// Holds the sounds that are playing, or lets them go on.
    void SetPaused(bool paused);

private:
    class ChannelVoice;

    /// Throws IoError when the file cannot be read.
    Mix_Chunk& Clip(const std::filesystem::path& file);
    int TakeChannel();

    Subsystem _audio{SDL_INIT_AUDIO};
    std::map<std::filesystem::path, SdlPointer<Mix_Chunk, Mix_FreeChunk>> _clips;
    /// A voice keeps its channel for life, so that it can never stop another's sound.
    std::vector<int> _freeChannels;
    int _channelCount = 0;
};
