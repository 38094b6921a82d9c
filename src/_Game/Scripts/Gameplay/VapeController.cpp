/*
 * Plays the vape as a cycle of draw, breath and lock. Touch notes the time and starts the draw,
 * OnFrame lowers the juice, and ReleaseTouch picks a cough or a puff by the length of the draw.
 * Breathe then locks the toy until the effect is over and raises the screen's callback. If the
 * juice runs out first, RunDry offers a refill and makes the release itself.
 */
#include "_Game/Scripts/Gameplay/VapeController.h"

#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Framework/Scripts/Extensions/SpriteRendererExtension.h"
#include "Framework/Scripts/Extensions/TranformExtension.h"
#include "Framework/Scripts/Helper/UniTaskHelper.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Vape/VapeInGameScreen.h"

using Framework::AudioManager;

namespace {

// In local units: with the empty mark at y -0.6, a full tank lasts 0.6 / 0.15 = 4 seconds of
// drawing.
constexpr float kJuicePerSecond = 0.15f;
constexpr float kLongDrawSeconds = 1;
constexpr float kRefillSeconds = 2;
constexpr float kJuiceAlpha = 0.5f;

}  // namespace

void VapeController::CheckNeeds() const {
    // VapeExhale uses one index for both lists, so each needs an effect for every short puff.
    RequireAtLeast(_shortSmokeFx, "_shortSmokeFx", kShortPuffs);
    RequireAtLeast(_shortSmokeFx_MC, "_shortSmokeFx_MC", kShortPuffs);
}

Handle<VapeController> VapeController::InPlay() {
    const Handle<SceneObject> toy = GameController::Instance()->gameController;
    return toy ? toy->Get<VapeController>() : nullptr;
}

// The subscriptions end with this component.
void VapeController::OnCreate() {
    GameController::TouchNoParameter_Action.Add(this, &VapeController::Touch);
    GameController::ReleaseTouch_Action.Add(this, &VapeController::ReleaseTouch);
    GameController::Refill_Action.Add(this, &VapeController::RefillJuice);
}

void VapeController::Init(const VapeConfigData& config) {
    _config = config;
    CameraController::Instance()->SetOrthographicSize(config.OrthorgraphicSize);
    Framework::TranformExtension::SetLocalPosY(GetTransform(), config.ylocalPos);
}

void VapeController::Touch() {
    if (IsLocked()) return;
    AudioManager::Instance()->PlaySound(ESound::Vape_Holding);
    // The release measures the draw from here.
    _startVapingTime = Time::Now();
    _isConsume = true;
}

// A vape that has been left still has this frame to live, and must not run dry in it.
void VapeController::OnFrame() {
    if (!_isConsume || InPlay() != this) return;
    const Vec3 empty = _outJuiceTrans->LocalPosition();
    _juiceTrans->SetLocalPosition(MoveTowards(_juiceTrans->LocalPosition(), empty, kJuicePerSecond * Time::Delta()));
    // MoveTowards stops at its target and does not overshoot, so the juice does reach this height.
    if (_juiceTrans->LocalPosition().y <= empty.y) RunDry();
}

void VapeController::RunDry() {
    _juiceTrans->SetLocalPosition(_outJuiceTrans->LocalPosition());
    ScreenActions::OfferRefill(MODEGAME::VAPE);
    UIManager::Instance()->GetScreen<VapeInGameScreen>()->ReleaseTouch();
    // Ends the draw as a lifted finger would, with the sound stopped and the breath let out.
    ReleaseTouch();
}

void VapeController::ReleaseTouch() {
    if (IsLocked()) return;
    AudioManager::Instance()->StopSound(ESound::Vape_Holding);
    _isConsume = false;
    _isCough ? Cough() : VapeExhale(static_cast<float>(Time::Now() - _startVapingTime));
}

void VapeController::Cough() {
    // Cleared at once, so one SetUpCough gives one cough.
    _isCough = false;
    StartTask(Breathe(_coughtSmokeFx, _coughtSmokeFx_MC, ESound::Vape_Couch_Male));
}

void VapeController::VapeExhale(float time) {
    if (time < kLongDrawSeconds) {
        // From -1 the index runs 0, 1, 0, 1. A draw of 0.4 seconds comes here, while one of
        // exactly 1 second is already long.
        _index = (_index + 1) % kShortPuffs;
        StartTask(Breathe(_shortSmokeFx.at(_index), _shortSmokeFx_MC.at(_index), ESound::blow_15));
    } else {
        StartTask(Breathe(_longSmokeFx, _longSmokeFx_MC, ESound::blow_30));
    }
}

// The handles are taken by value because the coroutine goes on after its caller has returned.
Routine VapeController::Breathe(Handle<ParticleSystem> plain, Handle<ParticleSystem> multicolor, ESound sound) {
    (_isMutilColor ? multicolor : plain)->Play();
    AudioManager::Instance()->PlaySound(sound);
    _isLocking = true;
    co_await UniTaskHelper::Delay(plain->Duration(), DestroyToken());
    // Unlocked before the callback is raised, so that its listeners no longer find this lock set.
    _isLocking = false;
    GameController::UICallBack_Action.Raise();
}

void VapeController::RefillJuice() {
    AudioManager::Instance()->PlaySound(ESound::Vape_ReFill);
    _isRefilling = true;
    // The rise takes two seconds from any level, and presses and releases are ignored until it
    // ends.
    Tweens::LocalY(*_juiceTrans, 0, kRefillSeconds).OnComplete(this, [this] { _isRefilling = false; });
}

void VapeController::ChangeColor(Color color, bool mutilColor) {
    _isMutilColor = mutilColor;
    _spriteJuice->SetSprite(mutilColor ? _spriteMC : _spriteWhite);
    _spriteJuice->SetColor(mutilColor ? kWhite : color);
    // Only the plain effects are tinted; the multicolour ones keep their own colours.
    for (const Handle<ParticleSystem>& puff : _shortSmokeFx) puff->SetStartColor(color);
    _longSmokeFx->SetStartColor(color);
    _coughtSmokeFx->SetStartColor(color);
    // Comes after SetColor, which would otherwise overwrite this alpha with that of the given
    // colour.
    Framework::SpriteRendererExtension::SetAlpha(*_spriteJuice, kJuiceAlpha);
}
