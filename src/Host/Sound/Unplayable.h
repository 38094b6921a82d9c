#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Ports/AudioDevice.h"

/// Logs SDL's reason for not playing a sound, and gives a voice that has already ended.
inline std::unique_ptr<Voice> Unplayable(const Playback& playback) {
    struct EndedVoice final : Voice {
        bool IsPlaying() const override { return false; }
        void SetMuted(bool) override {}
    };
    Log::Error(fmt::format("Cannot play the sound {}: {}", playback.file.string(), SDL_GetError()));
    return std::make_unique<EndedVoice>();
}
