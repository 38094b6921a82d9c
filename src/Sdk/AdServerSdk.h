#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/AdPosition.h"

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

/// What an impression paid.
struct AdValue {
    std::int64_t micros = 0;
    std::string currency;
};

/// An interstitial or an app-open advertisement, good for one show, which ends in Closed or ShowFailed. An app-open
/// advertisement may raise its events on any thread.
class ServedFullScreenAd {
public:
    virtual ~ServedFullScreenAd() = default;

    Event<> Opened;
    Event<> ImpressionRecorded;
    Event<const AdValue&> Paid;
    Event<> Closed;
    Event<> ShowFailed;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

/// A banner view. It appears once it has loaded, unless it was hidden, and may be destroyed inside its own events.
class ServedBanner {
public:
    /// Who filled the view.
    struct Response {
        std::string adapterClass;
        std::string source;
    };

    virtual ~ServedBanner() = default;

    Event<> Loaded;
    Event<const std::string&> LoadFailed;
    Event<const AdValue&> Paid;
    Event<> ExpandedContentOpened;
    Event<> ExpandedContentClosed;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Response GetResponse() const = 0;
};

/// The makings of an advertisement that the game lays out itself. It counts impressions and clicks while it lives.
class NativeAd {
public:
    enum class View { Image, Icon, AdChoices, Headline, CallToAction, Advertiser };

    struct Assets {
        Handle<Sprite> icon;
        Handle<Sprite> adChoicesLogo;
        std::vector<Handle<Sprite>> images;
        std::string headline;
        std::string callToAction;
        std::string advertiser;
    };

    virtual ~NativeAd() = default;

    /// On any thread.
    Event<const AdValue&> Paid;

    virtual Assets GetAssets() const = 0;
    /// Says which object shows an asset. A tap on the TouchArea at or above that object is a click.
    virtual void Register(View view, SceneObject& object) = 0;
};

/// Each of these may be called on any thread.
struct NativeAdListener {
    std::function<void(std::shared_ptr<NativeAd>)> loaded;
    std::function<void(const std::string& error)> failed;
    Action clicked;
    /// The player is back from where a click led.
    Action closed;
};

/// Advertisements straight from an ad server. Nothing is reported inside a call, and everything on the main thread
/// unless it says otherwise. Letting go of an advertisement destroys it.
class AdServerSdk : public Ambient<AdServerSdk> {
public:
    /// Gets the advertisement, or null and the reason.
    using LoadResult = std::function<void(std::shared_ptr<ServedFullScreenAd> ad, const std::string& error)>;

    virtual ~AdServerSdk() = default;

    virtual void Initialize(Action done) = 0;
    virtual void LoadInterstitial(const std::string& unit, const AdRequest& request, LoadResult result) = 0;
    virtual void LoadAppOpen(const std::string& unit, const AdRequest& request, LoadResult result) = 0;
    virtual void LoadNative(const std::string& unit, const AdRequest& request, NativeAdListener listener) = 0;
    /// A view as wide as the screen, of the height that suits that width.
    virtual std::unique_ptr<ServedBanner> CreateAdaptiveBanner(const std::string& unit, AdPosition position) = 0;
};
