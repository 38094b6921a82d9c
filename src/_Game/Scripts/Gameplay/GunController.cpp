/*
 * Runs the gun from press to empty magazine. A press reaches Shooting, which fires once or starts
 * Volley; both go through Shoot, which starts the recoil and lets UpdateBullet spend a bullet and,
 * if some remain, show the shot and its shell. A release ends the volley and offers a refill when
 * the magazine is empty, and Reload later fills it. Init has to come first, because it supplies
 * the bullet counts, the sound and the save block.
 */
#include "_Game/Scripts/Gameplay/GunController.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Framework/Scripts/Helper/UniTaskHelper.h"
#include "Framework/Scripts/Vibration/VibrationManager.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/Pool/PoolManager.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunInGameScreen.h"

using Framework::AudioManager;
using Framework::VibrationManager;

namespace {

constexpr float kKickDistance = 0.2f;
constexpr float kKickSeconds = 0.065f;
// Kick and settle together last 0.065 + 0.035 = 0.1 seconds, as long as the shortest gap of a
// volley.
constexpr float kSettleSeconds = 0.035f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kShortestVolleyGap = 0.1f;
constexpr float kShellFlightSeconds = 0.5f;
constexpr float kShellTumbleDelay = 0.1f;
constexpr int kShellPathSamples = 10;
constexpr float kReloadSeconds = 1;

}  // namespace

// The subscriptions end with this component.
void GunController::OnCreate() {
    GameController::Touch_Action.Add(this, &GunController::Shooting);
    GameController::ReleaseTouch_Action.Add(this, &GunController::StopShooting);
    GameController::Refill_Action.Add(this, &GunController::ReloadBullet);
}

void GunController::OnDestroy() {
    // The block is null if Init never ran, and then there is no count to hand over.
    if (_miniGameData) _miniGameData->UpdateRemainBulletOfGun(_gunConfigData.Name, _numOfBullet);
}

void GunController::Init(const GunConfigData& gunConfigData, Handle<MiniGameData> miniGameData) {
    _gunConfigData = gunConfigData;
    _miniGameData = std::move(miniGameData);
    const int remaining = _miniGameData->GetRemainBulletOfGun(gunConfigData.Name);
    // With a magazine of 12, a recorded 5 gives 5 and a recorded 0 stays empty; only -1, no
    // record, gives the full 12.
    SetBulletNumber(remaining == -1 ? gunConfigData.NumberBullet : remaining);
    _numOfBulletMax = gunConfigData.NumberBullet;
    _soundFire = gunConfigData.SoundKey;
}

void GunController::UpdateUI() {
    // A shot from an empty magazine brings the count to -1, and this turns it back to 0 before it
    // is shown or compared.
    _numOfBullet = std::max(_numOfBullet, 0);
    UIManager::Instance()->GetScreen<GunInGameScreen>()->UpdateUI(_numOfBullet);
}

void GunController::SetBulletNumber(int value) {
    _numOfBullet = value;
    UpdateUI();
}

void GunController::Shooting(int shootingType) {
    Log::Error("Shooting " + std::to_string(shootingType));
    // An empty gun still takes a press until the refill has been offered, so that the release
    // after it can make the offer. From then on presses are ignored until the reload is done.
    if (_numOfBullet == 0 && _isOutOfBullet) return;
    _shotingMode = static_cast<ShotingMode>(shootingType);
    if (_shotingMode == ShotingMode::SINGLE || _shotingMode == ShotingMode::SHAKE) {
        _isShooting = true;
        Shoot();
    } else if (_shotingMode == ShotingMode::HOLD) {
        _isShooting = true;
        // Set back by one interval, so that the first shot of the volley does not wait for it.
        _lastShootingTime = Time::Now() - _shootingInterval;
        StartTask(Volley());
    }
}

Routine GunController::Volley() {
    while (_isShooting) {
        if (Time::HasPassed(_shootingInterval, _lastShootingTime)) {
            _lastShootingTime = Time::Now();
            Shoot();
            // Sets a floor under the interval: 0.05 still gives shots at least 0.1 seconds apart,
            // while 0.25 waits out the rest frame by frame.
            co_await UniTaskHelper::Delay(kShortestVolleyGap, DestroyToken());
        } else {
            co_await NextFrame();
        }
    }
}

void GunController::Shoot() {
    // A shot during a recoil spends its bullet but does not restart the movement.
    if (!_isHitch) Hitch();
    UpdateBullet();
}

void GunController::Hitch() {
    VibrationManager::Instance()->Haptic(VibrationManager::EHapticType::LightImpact);
    _isHitch = true;
    Tweens::Kill(*_gunTrans);
    Tweens::LocalRotation(*_gunTrans, {0, 0, -_shakeValue}, kKickSeconds);
    Tweens::LocalX(*_gunTrans, kKickDistance, kKickSeconds).OnComplete(this, [this] {
        Tweens::LocalX(*_gunTrans, 0, kSettleSeconds);
        // Only the end of the settling clears the flag, so the next recoil starts from the rest
        // position.
        Tweens::LocalRotation(*_gunTrans, Vec3(0), kSettleSeconds).OnComplete(this, [this] { _isHitch = false; });
    });
}

void GunController::UpdateBullet() {
    SetBulletNumber(_numOfBullet - 1);
    if (_numOfBullet == 0) {
        // Ends the loop in Volley even while the finger is still down. The refill offer waits for
        // the release.
        _isShooting = false;
        return;
    }
    Fire();
    SpawnCartouche();
}

void GunController::Fire() {
    AudioManager::Instance()->PlaySound(_soundFire);
    // Drops a flash that is still running, so that a quick next shot starts its own.
    Tweens::Kill(_fireEffect->GetTransform());
    Tweens::Scale(_fireEffect->GetTransform(), Vec3(1), kFlashSeconds).OnComplete(this, [this] {
        Tweens::Scale(_fireEffect->GetTransform(), Vec3(0), kFlashSeconds).OnComplete(this, [this] {
            PuffSmokeIn(ShotingMode::SINGLE);
        });
    });
}

void GunController::PuffSmokeIn(ShotingMode mode) {
    // Each caller names the mode that it serves: SINGLE smokes after the flash, HOLD at the
    // release, and SHAKE not at all.
    if (_shotingMode == mode && _smokeEffect) _smokeEffect->Play();
}

void GunController::SpawnCartouche() {
    if (_numOfBullet <= 0) return;
    const Handle<Transform> prefab = _cartoucheObj ? &_cartoucheObj->GetTransform() : nullptr;
    const Handle<Transform> shell = PoolManager::Instance()->SpawnObject(prefab, Vec3(0), kNoRotation, &GetTransform());
    if (!shell) return;
    shell->SetLocalPosition(_tfCartouchePos->Position());
    const Vec3 start = _tfCartouchePos->LocalPosition();
    const Vec3 end = _tfCartoucheEndPos->LocalPosition();
    const Vec3 peak((end.x - start.x) * 0.5f, start.y + _offsetY, 0);
    Tweens::LocalPath(*shell, {peak, end}, kShellFlightSeconds, kShellPathSamples);
    // The tumble starts 0.1 seconds into the flight and lasts 0.5, so the shell goes back to the
    // pool at about 0.6, after its path has ended.
    CallAfter(RealSeconds(kShellTumbleDelay), [this, shell] { Tumble(shell); });
}

void GunController::Tumble(const Handle<Transform>& shell) {
    // Up to two full turns in either direction.
    const Vec3 turn(0, 0, Random::Range(-720, 720));
    Tweens::LocalRotation(*shell, turn, kShellFlightSeconds).OnComplete(this, [shell] {
        PoolManager::Instance()->DespawnObject(shell);
    });
}

void GunController::StopShooting() {
    _isShooting = false;
    if (_numOfBullet == 0 && !_isOutOfBullet) {
        ScreenActions::OfferRefill(MODEGAME::GUN);
        // Keeps later releases from offering the refill again before a reload has finished.
        _isOutOfBullet = true;
    }
    PuffSmokeIn(ShotingMode::HOLD);
}

void GunController::ReloadBullet() {
    StartTask(Reload());
}

Routine GunController::Reload() {
    AudioManager::Instance()->PlaySound(ESound::reload);
    co_await UniTaskHelper::Delay(kReloadSeconds, DestroyToken());
    // The flag and the bullets change only after the wait, so a gun whose refill was offered stays
    // blocked while the reload sound plays.
    _isOutOfBullet = false;
    SetBulletNumber(_numOfBulletMax);
}
