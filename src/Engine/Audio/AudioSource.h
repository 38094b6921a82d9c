#pragma once

#include <memory>

#include "Engine/Assets/AudioClip.h"
#include "Engine/Ports/AudioDevice.h"
#include "Engine/Scene/Component.h"

/// Plays one clip at a time. The clip, the volume and the looping take effect at the next Play.
class AudioSource : public Component {
public:
    void SetClip(Handle<AudioClip> clip) { _clip = std::move(clip); }
    void SetVolume(float volume) { _volume = volume; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Starts over, after a delay in real seconds. Without a clip it stays silent.
    void Play(float delay = 0);
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const { return _delayedStart != RoutineId{} || (_voice && _voice->IsPlaying()); }

private:
    void OnDisable() override { Stop(); }
    void StartVoice();

    OptionalHandle<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
    RoutineId _delayedStart{};
    std::unique_ptr<Voice> _voice;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), (_clip, _volume, _loop, _muted))
};
