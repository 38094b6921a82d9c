#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Ports/AudioDevice.h"

/// Logs why a sound is not played, and gives a voice that has already ended.
inline std::unique_ptr<Voice> Unplayable(const Playback& playback, std::string_view reason) {
    struct EndedVoice final : Voice {
        bool IsPlaying() const override { return false; }
        void SetMuted(bool) override {}
    };
    Log::Error(fmt::format("Cannot play the sound {}: {}", playback.file.string(), reason));
    return std::make_unique<EndedVoice>();
}
