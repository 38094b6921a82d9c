/*
 * Lights the blade on a press and puts it out on a release. Fire sets the flags, grows the parts
 * and starts Beat, which vibrates for as long as _isFire holds. OnFrame adds the thunder, which
 * needs both _isFire and _isUltimate.
 */
#include "_Game/Scripts/Gameplay/SaberController.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Framework/Scripts/Helper/UniTaskHelper.h"
#include "Framework/Scripts/Vibration/VibrationManager.h"
#include "_Game/Scripts/Manager/GameController.h"

using Framework::VibrationManager;

namespace {

constexpr float kIgnitionSeconds = 0.25f;
constexpr float kShortestBeatGap = 0.1f;
constexpr float kThunderGap = 2;

void Grow(Transform& part, Vec3 scale) {
    // Ends the opposite movement first, so that a quick release and press do not pull the scale
    // two ways.
    Tweens::Kill(part);
    Tweens::Scale(part, scale, kIgnitionSeconds);
}

}  // namespace

// The subscriptions end with this component.
void SaberController::OnCreate() {
    GameController::Touch_Action.Add(this, &SaberController::Fire);
    GameController::ReleaseTouch_Action.Add(this, &SaberController::StopFire);
}

void SaberController::Fire(int mode) {
    _isFire = true;
    _isUltimate = mode == kUltimateMode;
    for (const Handle<Transform>& part : _lightBlade) Grow(*part, {1, 1, 0});
    if (_isUltimate) {
        Grow(*_utilmateEffect, {1, 2, 0});
        // Counts from the press, so the first thunder comes after two seconds of holding.
        _lastThunderTime = Time::Now();
    }
    // Set back by one interval, so that the first beat comes without that wait.
    _lastFireTime = Time::Now() - _interval;
    StartTask(Beat());
}

void SaberController::StopFire() {
    _isFire = false;
    for (const Handle<Transform>& part : _lightBlade) Grow(*part, Vec3(0));
    if (_isUltimate) Grow(*_utilmateEffect, Vec3(0));
}

Routine SaberController::Beat() {
    while (_isFire) {
        if (Time::HasPassed(_interval, _lastFireTime)) {
            _lastFireTime = Time::Now();
            VibrationManager::Instance()->Haptic(VibrationManager::EHapticType::LightImpact);
            // Beats are never closer than 0.1 seconds, however small _interval is.
            co_await UniTaskHelper::Delay(kShortestBeatGap, DestroyToken());
        } else {
            co_await NextFrame();
        }
    }
}

// One thunder in three is double.
void SaberController::OnFrame() {
    if (!_isFire || !_isUltimate || !Time::HasPassed(kThunderGap, _lastThunderTime)) return;
    Log::Error("Play effect");
    _lastThunderTime = Time::Now();
    _indexThunder = Random::Range(0, 3);
    _thunderEffectList.at(0)->Play();
    // A draw of 0 or 1 plays the first effect alone; 2 adds the second.
    if (_indexThunder == 2) _thunderEffectList.at(1)->Play();
}
