/*
 * Shortcuts over the AudioManager instance for playing one sound of several, or a sound that must
 * not overlap itself.
 */
#pragma once

#include <vector>

#include "Engine/Core/Random.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"

namespace Framework::AudioHelper {

inline void PlayRandomSound(const std::vector<ESound>& sounds) {
    if (sounds.empty()) throw IndexError("There is no sound to pick from.");
    AudioManager::Instance()->PlaySound(sounds[Random::Range(0, static_cast<int>(sounds.size()))]);
}

inline void PlaySoundIfNotPlaying(ESound soundKey) {
    // A channel counts as playing from the moment it is started, so a sound still in its delay is
    // not started twice.
    if (!AudioManager::Instance()->IsSoundPlaying(soundKey)) AudioManager::Instance()->PlaySound(soundKey);
}

}  // namespace Framework::AudioHelper
