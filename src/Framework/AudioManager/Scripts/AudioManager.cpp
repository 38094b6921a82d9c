/*
 * Plays clips by key on channels that are reused. The first frame builds the pools; after that a
 * play call looks for an idle channel in the list, takes one from the pool if there is none, finds
 * the clip by the key's name and starts it. The pool's callbacks keep the lists in step: a channel
 * enters when it is taken out and leaves when it is released or destroyed. A channel that falls
 * silent stays in its list, marked idle by IsPlay.
 */
#include "Framework/AudioManager/Scripts/AudioManager.h"

#include <algorithm>

#include "Engine/Scene/Instantiate.h"
#include "Framework/Scripts/PlayerSwitches.h"

namespace Framework {
namespace {

// The callbacks hold references to the list and the parent, so both must outlive the pool and stay
// where they are. The class declares its pools after its lists, so the pools are destroyed first.
template <class Channel>
ObjectPool<Channel> MakePool(SceneObject& parent, Handle<Channel> prefab,
                             std::vector<OptionalHandle<Channel>>& channels, bool (PlayerSwitches::*isOn)() const) {
    const auto onGet = [&channels, isOn](Channel& channel) {
        // The switch is read at each take, not when the pool is made, so a later change of the
        // setting reaches new channels.
        channel.SetIsMute(!(PlayerSwitches::Current().*isOn)());
        channel.Owner().SetActive(true);
        channels.push_back(&channel);
    };
    const auto onRelease = [&channels](Channel& channel) {
        channel.Owner().SetActive(false);
        // Once off the list, a released channel can no longer be picked by FindFree or reached by
        // the stop and mute calls.
        std::erase(channels, &channel);
    };
    const auto onDestroy = [&channels](Channel& channel) {
        // Erased before the object is destroyed, so that the list keeps no handle to it. After a
        // release there is nothing left to erase, which does no harm.
        std::erase(channels, &channel);
        channel.Owner().Destroy();
    };
    return ObjectPool<Channel>({.create = [&parent, prefab] { return &Instantiate(*prefab, &parent); },
                                .onGet = onGet,
                                .onRelease = onRelease,
                                .onDestroy = onDestroy,
                                .maxSize = 20});
}

template <class Channel>
Handle<Channel> FindFree(const std::vector<OptionalHandle<Channel>>& channels,
                         std::optional<ObjectPool<Channel>>& pool) {
    // Idle channels come first, so the pool is asked only when all are busy. Taking one appends to
    // this same list, which is why it happens after the search has ended.
    const auto free = std::ranges::find_if(channels, [](const auto& channel) { return !channel->IsPlay; });
    if (free != channels.end()) return *free;
    // Without a pool, as for music with no prefab or before the first frame, the answer is null
    // and callers must expect it.
    return pool ? pool->Get() : nullptr;
}

template <class Channel>
void Mute(bool mute, bool& isMuted, const std::vector<OptionalHandle<Channel>>& channels) {
    // Stores the new value and compares the old one in a single step; a repeated value leaves the
    // channels untouched.
    if (std::exchange(isMuted, mute) == mute) return;
    for (const auto& channel : channels) channel->SetIsMute(mute);
}

template <class Clips>
Handle<AudioClip> FindClip(const Clips& clips, const std::string& name) {
    // The first clip with exactly this name wins. If none has it, null is passed on to the
    // channel.
    const auto found = std::ranges::find_if(clips, [&name](const auto& clip) { return clip->Name() == name; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace

void AudioManager::OnFirstFrame() {
    if (_musicChannelPrefab)
        _musicChannelPool = MakePool(Owner(), _musicChannelPrefab, _musicChannels, &PlayerSwitches::HasMusic);
    _soundChannelPool = MakePool(Owner(), _soundChannelPrefab, _soundChannels, &PlayerSwitches::HasSound);
}

Handle<SoundChannel> AudioManager::PlaySound(ESound soundKey, float volume, float delay, bool isLoop,
                                             bool isSetTimeStop, float timeStop) {
    Handle<SoundChannel> channel = GetFreeSoundChannel();
    if (!channel) return nullptr;
    // Only the loop branch hands on the time stop; for a single play both of its arguments are
    // dropped.
    if (isLoop) {
        channel->PlayLoop(soundKey, GetSoundAudioClip(soundKey), volume, delay, isSetTimeStop, timeStop);
    } else {
        channel->Play(soundKey, GetSoundAudioClip(soundKey), volume, delay);
    }
    return channel;
}

void AudioManager::StopSound(ESound soundKey) {
    // Stopping a channel does not release it to the pool, so the list does not change during the
    // loop.
    for (const auto& channel : _soundChannels) {
        if (channel->SoundKey == soundKey) channel->Stop();
    }
}

void AudioManager::StopAllSound() {
    for (const auto& channel : _soundChannels) channel->Stop();
}

bool AudioManager::IsSoundPlaying(ESound soundKey) const {
    // The key alone is not enough, since a channel keeps its last key after it has stopped.
    return std::ranges::any_of(_soundChannels,
                               [=](const auto& channel) { return channel->IsPlay && channel->SoundKey == soundKey; });
}

Handle<MusicChannel> AudioManager::PlayMusic(EMusic musicKey, float volume) {
    Handle<MusicChannel> channel = GetFreeMusicChannel();
    if (channel) channel->Play(musicKey, GetMusicAudioClip(musicKey), volume);
    return channel;
}

void AudioManager::StopMusic(EMusic musicKey) {
    for (const auto& channel : _musicChannels) {
        if (channel->MusicKey == musicKey) return channel->Stop();
    }
}

void AudioManager::SetIsMuteSound(bool mute) {
    Mute(mute, _isMuteSound, _soundChannels);
}

void AudioManager::SetIsMuteMusic(bool mute) {
    Mute(mute, _isMuteMusic, _musicChannels);
}

Handle<SoundChannel> AudioManager::GetFreeSoundChannel() {
    return FindFree(_soundChannels, _soundChannelPool);
}

Handle<MusicChannel> AudioManager::GetFreeMusicChannel() {
    return FindFree(_musicChannels, _musicChannelPool);
}

Handle<AudioClip> AudioManager::GetSoundAudioClip(ESound soundKey) const {
    return FindClip(_soundClipList, EnumName(soundKey));
}

Handle<AudioClip> AudioManager::GetMusicAudioClip(EMusic musicKey) const {
    return FindClip(_musicClipList, EnumName(musicKey));
}

}  // namespace Framework
