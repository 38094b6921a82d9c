#pragma once

#include <vector>

#include "Engine/Assets/References.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Framework/AudioManager/Scripts/ESound.h"
#include "_Game/Scripts/Configs/VapeConfig.h"

/// The vape toy. Its juice sinks while it is drawn, and at the release it puffs or coughs.
class VapeController : public Component {
public:
    /// The vape that is being played, if the toy is one.
    static Handle<VapeController> InPlay();

    void CheckNeeds() const override;
    void Init(const VapeConfigData& config);

    void Touch();
    void ReleaseTouch();
    /// Makes the next release a cough.
    void SetUpCough() { _isCough = true; }
    void Cough();
    /// A short or a long puff, for a draw of that many seconds.
    void VapeExhale(float time);
    void RefillJuice();
    void ChangeColor(Color color, bool mutilColor);

    /// During a puff, a cough or a refill it ignores presses and releases.
    bool IsLocked() const { return _isLocking || _isRefilling; }

protected:
    /// The short puffs take turns.
    static constexpr int kShortPuffs = 2;

    Handle<Transform> _juiceTrans;     ///< Full at local y 0.
    Handle<Transform> _outJuiceTrans;  ///< Where the juice is when the tank is empty.
    Handle<SpriteRenderer> _spriteJuice;
    std::vector<Handle<ParticleSystem>> _shortSmokeFx;
    Handle<ParticleSystem> _longSmokeFx;
    Handle<ParticleSystem> _coughtSmokeFx;
    Handle<Sprite> _spriteWhite;
    // The same for the multicolour juice.
    std::vector<Handle<ParticleSystem>> _shortSmokeFx_MC;
    Handle<ParticleSystem> _longSmokeFx_MC;
    Handle<ParticleSystem> _coughtSmokeFx_MC;
    Handle<Sprite> _spriteMC;

    VapeConfigData _config;
    bool _isConsume = false;
    bool _isLocking = false;
    int _index = -1;  ///< The short puff used last.
    double _startVapingTime = 0;
    bool _isCough = false;
    bool _isMutilColor = false;
    /// The refill's own lock, so that a puff that ends during the refill does not unlock it.
    bool _isRefilling = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void RunDry();
    /// Locks the vape for as long as the plain effect lasts, whichever of the two plays, and then tells the screen.
    Routine Breathe(Handle<ParticleSystem> plain, Handle<ParticleSystem> multicolor, ESound sound);

    BOOST_DESCRIBE_CLASS(VapeController, (Component), (),
                         (_juiceTrans, _outJuiceTrans, _spriteJuice, _shortSmokeFx, _longSmokeFx, _coughtSmokeFx,
                          _spriteWhite, _shortSmokeFx_MC, _longSmokeFx_MC, _coughtSmokeFx_MC, _spriteMC, _config,
                          _isConsume, _isLocking, _index, _isCough, _isMutilColor, _isRefilling),
                         ())
};
