/*
 * Starts and stops one audio source per channel, with IsPlay as the sign that the channel is
 * taken. Single sounds and timed loops start a routine that later calls Stop, which frees the
 * channel.
 */
#include "Framework/AudioManager/Scripts/Channels.h"

namespace Framework {

void AudioChannel::Start(Handle<AudioClip> clip, float volume, float delay, Repeat repeat) {
    IsPlay = true;
    Source->SetClip(std::move(clip));
    Source->SetVolume(volume);
    Source->SetLoop(repeat == Repeat::Loop);
    Source->Play(delay);
}

void AudioChannel::Stop() {
    IsPlay = false;
    Source->Stop();
    // Cancels a wait that is still pending; otherwise it could cut off the next sound played on
    // this reused channel.
    StopAllRoutines();
}

void SoundChannel::Play(ESound soundKey, Handle<AudioClip> clip, float volume, float delay) {
    SoundKey = soundKey;
    Start(std::move(clip), volume, delay, Repeat::Once);
    StartRoutine(WaitThen(Until([this] { return !Source->IsPlaying(); }), [this] { Stop(); }));
}

void SoundChannel::PlayLoop(ESound soundKey, Handle<AudioClip> clip, float volume, float delay, bool isSetTimeStop,
                            float timeStop) {
    SoundKey = soundKey;
    Start(std::move(clip), volume, delay, Repeat::Loop);
    // The wait begins with the call, so the delay is added: 0.5 and 2 stop it after 2.5 seconds.
    if (isSetTimeStop) StartRoutine(WaitThen(Seconds(delay + timeStop), [this] { Stop(); }));
}

void MusicChannel::Play(EMusic musicKey, Handle<AudioClip> clip, float volume, float delay) {
    MusicKey = musicKey;
    Start(std::move(clip), volume, delay, Repeat::Loop);
}

}  // namespace Framework
