#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/ObjectPool.h"
#include "Framework/AudioManager/Scripts/Channels.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

namespace Framework {

/// Plays sounds and music by key, on channels that are made when all are busy and reused once they fall silent.
/// Nothing plays before its first frame.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    /// Only a loop takes a time stop. A key without a clip plays nothing.
    Handle<SoundChannel> PlaySound(ESound soundKey, float volume = 1, float delay = 0, bool isLoop = false,
                                   bool isSetTimeStop = false, float timeStop = 0);
    /// Stops every channel of that key.
    void StopSound(ESound soundKey);
    void StopAllSound();
    bool IsSoundPlaying(ESound soundKey) const;

    Handle<MusicChannel> PlayMusic(EMusic musicKey, float volume);
    /// Stops the first channel of that key.
    void StopMusic(EMusic musicKey);

    /// A new channel takes its mute from the saved switch; these change the channels that exist.
    bool IsMuteSound() const { return _isMuteSound; }
    void SetIsMuteSound(bool mute);
    bool IsMuteMusic() const { return _isMuteMusic; }
    void SetIsMuteMusic(bool mute);

    Handle<SoundChannel> GetFreeSoundChannel();
    Handle<MusicChannel> GetFreeMusicChannel();
    Handle<AudioClip> GetSoundAudioClip(ESound soundKey) const;
    Handle<AudioClip> GetMusicAudioClip(EMusic musicKey) const;

private:
    void OnFirstFrame() override;

    std::vector<OptionalHandle<AudioClip>> _musicClipList;
    std::vector<Handle<AudioClip>> _soundClipList;
    OptionalHandle<MusicChannel> _musicChannelPrefab;  ///< Without it no music plays.
    Handle<SoundChannel> _soundChannelPrefab;
    std::vector<OptionalHandle<MusicChannel>> _musicChannels;
    std::vector<OptionalHandle<SoundChannel>> _soundChannels;
    bool _isMuteMusic = false;
    bool _isMuteSound = false;
    std::optional<ObjectPool<MusicChannel>> _musicChannelPool;
    std::optional<ObjectPool<SoundChannel>> _soundChannelPool;

    BOOST_DESCRIBE_CLASS(AudioManager, (MonoSingleton<AudioManager>), (), (),
                         (_musicClipList, _soundClipList, _musicChannelPrefab, _soundChannelPrefab, _musicChannels,
                          _soundChannels, _isMuteMusic, _isMuteSound))
};

}  // namespace Framework
