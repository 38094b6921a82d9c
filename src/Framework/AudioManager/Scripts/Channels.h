#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Framework/AudioManager/Scripts/ESound.h"

namespace Framework {

/// Plays one clip at a time on its own audio source, and is free for another once it has stopped.
class AudioChannel : public Component {
public:
    bool IsPlay = false;
    Handle<AudioSource> Source;

    bool IsMute() const { return Source->IsMuted(); }
    void SetIsMute(bool mute) { Source->SetMuted(mute); }
    void Stop();

protected:
    enum class Repeat { Once, Loop };

    void Start(Handle<AudioClip> clip, float volume, float delay, Repeat repeat);

private:
    BOOST_DESCRIBE_CLASS(AudioChannel, (Component), (IsPlay, Source), (), ())
};

class SoundChannel : public AudioChannel {
public:
    /// The key played last. It stays after the channel has stopped.
    ESound SoundKey = ESound::None;

    void Play(ESound soundKey, Handle<AudioClip> clip, float volume, float delay);
    /// Plays until it is stopped, or with `isSetTimeStop` for `timeStop` seconds after the delay.
    void PlayLoop(ESound soundKey, Handle<AudioClip> clip, float volume, float delay, bool isSetTimeStop,
                  float timeStop);

private:
    BOOST_DESCRIBE_CLASS(SoundChannel, (AudioChannel), (SoundKey), (), ())
};

class MusicChannel : public AudioChannel {
public:
    EMusic MusicKey = EMusic::None;

    /// Loops until it is stopped.
    void Play(EMusic musicKey, Handle<AudioClip> clip, float volume, float delay = 0);

private:
    BOOST_DESCRIBE_CLASS(MusicChannel, (AudioChannel), (MusicKey), (), ())
};

}  // namespace Framework
