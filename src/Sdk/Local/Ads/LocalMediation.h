/*
 * Declares the advertisement slots that a mediation SDK hands to the game: three that cover the
 * screen and two that sit in the layout. They draw on one AdSupply, which they hold by reference,
 * so it has to outlive them. A full-screen slot keeps what it has loaded apart from what it shows.
 * A view leaves its visibility and position to InlineAd, and turns that class's load callbacks
 * into its own events.
 */
#pragma once

#include <optional>
#include <string>

#include "Sdk/Local/Ads/InlineAd.h"
#include "Sdk/MediationSdk.h"

/// Holds one loaded advertisement of a full-screen format. It covers the screen from the show call on.
class LocalMediatedFullScreen : public MediatedFullScreen, public LocalObject {
public:
    LocalMediatedFullScreen(AdSupply& supply, const AdFormat& format) : _supply(supply), _format(format) {}

    void Load(const std::string& unit) override;
    // Answers for one unit at a time: while the product in _loaded belongs to unit "a", a question
    // about "b" gets false.
    bool IsReady(const std::string& unit) const override { return _loaded && unit == _unit; }
    void Show(const std::string& unit, const std::string& placement) override;

private:
    void Receive(const AdProduct* product, const std::string& error);
    void Open(const AdProduct& product);
    // Takes a handle because the advertisement can be gone when the routine resumes after a wait;
    // a reference would then dangle.
    Routine CountDown(Handle<ShownAd> shown);

    AdSupply& _supply;
    const AdFormat& _format;
    std::string _unit;
    const AdProduct* _loaded = nullptr;
    bool _isLoading = false;
    // Empty while nothing is displayed. A ShownAd closes its view when it is destroyed, so a reset
    // of this member clears the screen.
    std::optional<ShownAd> _shown;
};

/// A banner or a medium rectangle of a fixed size, on a band of the given colour and width.
class LocalMediatedView : public MediatedView, public InlineAd {
public:
    LocalMediatedView(AdSupply& supply, const AdFormat& format) : InlineAd(supply, format) {}

    void Create(const std::string& unit, AdPosition position) override;
    void SetExtra(const std::string&, const std::string&) override {}
    void SetBackground(Color color) override;
    // The argument counts pixels but _width holds layout units, so neither can be assigned to the
    // other unconverted.
    void SetWidth(int pixels) override;
    void Move(AdPosition position) override { SetPosition(position); }
    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

private:
    void OnLoaded() override { Loaded.Raise(); }
    void OnLoadFailed(const std::string& error) override { LoadFailed.Raise(error); }
    void OnAppeared(ShownAd& shown) override;
    void Decorate(AdView& view) override;

    std::string _unit;
    Color _background{0, 0, 0, 0};
    float _width = 0;  ///< In layout units.
};

/// The mediation SDK, with the house advertisements as its only network.
class LocalMediation : public MediationSdk, public LocalObject {
public:
    explicit LocalMediation(AdSupply& supply);

    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    MediatedFullScreen& Interstitial() override { return _interstitial; }
    MediatedFullScreen& Rewarded() override { return _rewarded; }
    MediatedFullScreen& AppOpen() override { return _appOpen; }
    MediatedView& Banner() override { return _banner; }
    MediatedView& MediumRectangle() override { return _mediumRectangle; }

private:
    // Each slot has its own unit, product and load state, so an interstitial and a rewarded
    // advertisement can be held side by side.
    LocalMediatedFullScreen _interstitial;
    LocalMediatedFullScreen _rewarded;
    LocalMediatedFullScreen _appOpen;
    LocalMediatedView _banner;
    LocalMediatedView _mediumRectangle;
    bool _isInitialized = false;
};
