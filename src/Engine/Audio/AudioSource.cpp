/*
 * Plays a clip through the audio port, at once or by way of a delayed routine. At most one of the
 * two, routine or voice, is held at a time.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Runtime/App.h"

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    if (_voice) _voice->SetMuted(muted);
}

void AudioSource::Play(float delay) {
    Stop();
    if (!_clip || !IsRunning()) return;
    if (delay <= 0) return StartVoice();
    _delayedStart = CallAfter(RealSeconds(delay), [this] { StartVoice(); });
}

void AudioSource::Stop() {
    StopRoutine(std::exchange(_delayedStart, {}));
    _voice.reset();
}

void AudioSource::StartVoice() {
    // Cleared because IsPlaying() would otherwise stay true after the voice ends.
    _delayedStart = {};
    _voice = App::GetPorts().audio.Play({_clip->File(), _volume, _loop, _muted});
}
