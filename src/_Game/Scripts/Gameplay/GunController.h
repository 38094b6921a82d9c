#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Scripts/Configs/GunConfig.h"
#include "_Game/Scripts/Data/MiniGameData.h"

BOOST_DEFINE_ENUM_CLASS(ShotingMode, SINGLE, HOLD, SHAKE)

/// The gun toy. It answers the game controller's press, release and refill, and remembers its bullets for the run.
class GunController : public Component {
public:
    void Init(const GunConfigData& gunConfigData, Handle<MiniGameData> miniGameData);
    void UpdateUI();
    void SetBulletNumber(int value);

    /// A press, with a ShotingMode.
    virtual void Shooting(int shootingType);
    /// A release. It offers the refill when the magazine is empty.
    virtual void StopShooting();
    /// The sound and the flash of a shot.
    virtual void Fire();
    /// Spends a bullet. The last one of a magazine is spent without a shot.
    virtual void UpdateBullet();
    virtual void ReloadBullet();
    /// The recoil.
    virtual void Hitch();

protected:
    virtual void SpawnCartouche();

    Handle<SceneObject> _fireEffect;
    OptionalHandle<ParticleSystem> _smokeEffect;
    Handle<Transform> _gunTrans;  ///< The part that recoils.
    int _numOfBullet = 0;
    int _numOfBulletMax = 0;
    float _shootingInterval = 0;
    float _shakeValue = -2;  ///< Degrees clockwise.
    Handle<SceneObject> _cartoucheObj;
    Handle<Transform> _tfCartouchePos;
    Handle<Transform> _tfCartoucheEndPos;
    float _offsetY = 0;  ///< The height of a shell's arc.
    bool _isShooting = false;
    double _lastShootingTime = 0;
    bool _isHitch = false;
    bool _isOutOfBullet = false;  ///< The refill has been offered, and no reload has finished since.
    ESound _soundFire = ESound::None;
    ShotingMode _shotingMode = ShotingMode::SINGLE;
    Handle<MiniGameData> _miniGameData;
    GunConfigData _gunConfigData;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Shoot();
    void PuffSmokeIn(ShotingMode mode);
    Routine Volley();
    Routine Reload();
    void Tumble(const Handle<Transform>& shell);

    BOOST_DESCRIBE_CLASS(GunController, (Component), (),
                         (_fireEffect, _smokeEffect, _gunTrans, _numOfBullet, _numOfBulletMax, _shootingInterval,
                          _shakeValue, _cartoucheObj, _tfCartouchePos, _tfCartoucheEndPos, _offsetY, _isShooting,
                          _isHitch, _isOutOfBullet, _soundFire, _shotingMode, _gunConfigData),
                         ())
};
