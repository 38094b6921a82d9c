#pragma once

#include <vector>

#include "Engine/Assets/References.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

/// The light saber toy: its blade, its vibration and its thunder. Energy and sounds belong to its screen.
class SaberController : public Component {
public:
    static constexpr int kPlainMode = 0;
    static constexpr int kUltimateMode = 1;

    void CheckNeeds() const override { RequireAtLeast(_thunderEffectList, "_thunderEffectList", kThunders); }

    /// Lights the blade. Any mode but the ultimate one is plain.
    virtual void Fire(int mode);
    virtual void StopFire();
    void ActiveUltimateMode(bool isActive) { _isUltimate = isActive; }

protected:
    /// The thunder plays the first effect, and the first two when it is double.
    static constexpr int kThunders = 2;

    std::vector<Handle<Transform>> _lightBlade;
    std::vector<Handle<ParticleSystem>> _thunderEffectList;
    Handle<Transform> _utilmateEffect;
    bool _isFire = false;
    bool _isUltimate = false;
    double _lastFireTime = 0;
    float _interval = 0.25f;  ///< Between two beats of the vibration.
    double _lastThunderTime = 0;
    int _indexThunder = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine Beat();

    BOOST_DESCRIBE_CLASS(SaberController, (Component), (),
                         (_lightBlade, _thunderEffectList, _utilmateEffect, _isFire, _isUltimate, _interval,
                          _indexThunder),
                         ())
};
