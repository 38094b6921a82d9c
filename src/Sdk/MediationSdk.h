#pragma once

#include <string>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Sdk/AdPosition.h"

/// What one showing of an advertisement earned.
struct AdImpression {
    std::string network;
    std::string unit;
    std::string format;
    double revenue = 0;  ///< In US dollars.
};

/// What every mediated format reports.
class MediatedFormat {
public:
    virtual ~MediatedFormat() = default;

    Event<> Loaded;
    Event<const std::string&> LoadFailed;
    Event<> Clicked;
    Event<const AdImpression&> RevenuePaid;
};

/// A format that covers the screen. A show uses up the loaded advertisement, and ends in Hidden or DisplayFailed.
class MediatedFullScreen : public MediatedFormat {
public:
    Event<> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<> Hidden;
    /// Only for the rewarded format. It may come before or after Hidden.
    Event<> RewardReceived;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// The placement may be empty.
    virtual void Show(const std::string& unit, const std::string& placement) = 0;
};

/// A format that takes a part of the screen. One that is shown before it has loaded appears when it has.
class MediatedView : public MediatedFormat {
public:
    /// Loads an advertisement into the view.
    virtual void Create(const std::string& unit, AdPosition position) = 0;
    virtual void SetExtra(const std::string& name, const std::string& value) = 0;
    virtual void SetBackground(Color color) = 0;
    virtual void SetWidth(int pixels) = 0;
    virtual void Move(AdPosition position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Advertisements from several networks. Its events come on the main thread, never inside a call.
class MediationSdk : public Ambient<MediationSdk> {
public:
    virtual ~MediationSdk() = default;

    Event<> Initialized;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual MediatedFullScreen& Interstitial() = 0;
    virtual MediatedFullScreen& Rewarded() = 0;
    virtual MediatedFullScreen& AppOpen() = 0;
    virtual MediatedView& Banner() = 0;
    virtual MediatedView& MediumRectangle() = 0;
};
