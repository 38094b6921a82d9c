/*
 * Implements the SDK interfaces with counters, flags and stored callbacks that tests read and set
 * directly. Nothing here loads, shows or finishes by itself: mediated formats count calls, and the
 * ad server keeps each callback until a test calls it. Two fakes do answer at once, the dependency
 * check and the notification calls.
 */
#pragma once

// SDKs that only write down what they are asked. A test raises their events itself, in any order and on any thread.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/AdServerSdk.h"
#include "Sdk/MediationSdk.h"
#include "Sdk/NotificationSdk.h"
#include "Sdk/RemoteConfigSdk.h"

struct FakeFullScreen : MediatedFullScreen {
    void Load(const std::string&) override { ++loads; }
    // Load does not change this; a test sets isReady when it wants an ad to be there.
    bool IsReady(const std::string&) const override { return isReady; }
    void Show(const std::string&, const std::string&) override {
        // Showing uses the ad up. Tests rely on this flag falling to tell that an ad was really
        // shown.
        isReady = false;
        ++shows;
    }

    bool isReady = false;
    int loads = 0;
    int shows = 0;
};

struct FakeView : MediatedView {
    // Creating a view counts as its load. The position given is ignored here, so position tells
    // only where Move last put the view.
    void Create(const std::string&, AdPosition) override { ++loads; }
    void SetExtra(const std::string&, const std::string&) override {}
    void SetBackground(Color) override {}
    void SetWidth(int) override {}
    void Move(AdPosition to) override { position = to; }
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }

    AdPosition position = AdPosition::Bottom;
    bool isShown = false;
    int loads = 0;
};

struct FakeMediation : MediationSdk {
    void Initialize() override { isInitialized = true; }
    bool IsInitialized() const override { return isInitialized; }
    MediatedFullScreen& Interstitial() override { return interstitial; }
    MediatedFullScreen& Rewarded() override { return rewarded; }
    MediatedFullScreen& AppOpen() override { return appOpen; }
    MediatedView& Banner() override { return banner; }
    MediatedView& MediumRectangle() override { return mediumRectangle; }

    bool isInitialized = false;
    // Handed out by reference, so they must live as long as the fake; tests raise their events
    // directly.
    FakeFullScreen interstitial, rewarded, appOpen;
    FakeView banner, mediumRectangle;
};

struct FakeServedAd : ServedFullScreenAd {
    // An ad can be shown once: the first Show makes this false.
    bool CanShow() const override { return shows == 0; }
    void Show() override { ++shows; }

    int shows = 0;
};

// Being an Object lets a Handle notice when the banner is destroyed.
struct FakeBanner : ServedBanner, Object {
    // Throws if the request lacks the "collapsible" extra, so a plain request fails the test
    // instead of passing unnoticed.
    void Load(const AdRequest& request) override { edges.push_back(request.extras.at("collapsible")); }
    void Show() override {}
    void Hide() override {}
    Response GetResponse() const override { return {"Adapter", "Source"}; }

    std::vector<std::string> edges;
};

struct FakeNativeAd : NativeAd {
    Assets GetAssets() const override { return assets; }
    // Keeps one entry for each registration, so repeated ones can be counted.
    void Register(View view, SceneObject&) override { views.push_back(view); }

    Assets assets;
    std::vector<View> views;
};

struct FakeAdServer : AdServerSdk {
    void Initialize(Action) override {}
    void LoadInterstitial(const std::string&, const AdRequest&, LoadResult result) override {
        // The result is kept, not called. The entry stays after a test has answered it, so the
        // size is the number of requests made.
        interstitials.push_back(result);
    }
    void LoadAppOpen(const std::string&, const AdRequest&, LoadResult result) override { appOpens.push_back(result); }
    void LoadNative(const std::string& unit, const AdRequest&, NativeAdListener listener) override {
        // The first request for a unit creates its deque, so the requests of different units stay
        // apart.
        natives[unit].push_back(listener);
    }
    std::unique_ptr<ServedBanner> CreateAdaptiveBanner(const std::string&, AdPosition) override {
        auto created = std::make_unique<FakeBanner>();
        // The caller owns the banner. The handle only watches the latest one and turns empty when
        // the caller destroys it, which is how a test sees that the banner is gone.
        banner = created.get();
        return created;
    }

    std::deque<LoadResult> interstitials, appOpens;
    std::map<std::string, std::deque<NativeAdListener>> natives;
    Handle<FakeBanner> banner;
};

struct UnavailableRemoteConfig : RemoteConfigSdk {
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        ++checks;
        // Answers within the call and is never available, so a caller that keeps trying can be
        // counted by checks.
        done(DependencyStatus::UnavailableUpdating);
    }
    void OpenApplication() override {}
    void SetDefaults(const Defaults&) override {}
    void Fetch(std::chrono::seconds, std::function<void(TaskOutcome)>) override {}
    FetchInfo LastFetch() const override { return {}; }
    void Activate(Action) override {}
    double GetNumber(const std::string&) const override { return 0; }
    bool GetBool(const std::string&) const override { return false; }
    std::string GetString(const std::string&) const override { return ""; }

    int checks = 0;
};

/// Opened the game or not, as the test says.
struct FakeNotifications : NotificationSdk {
    void Initialize(const std::vector<NotificationChannel>&) override {}
    std::optional<Notification> Create() override { return Notification{}; }
    // Counts up before returning, so the first notification gets the number 1 and none gets 0.
    PendingNotification Schedule(const Notification&) override { return {++scheduled}; }
    void Cancel(int) override {}
    void CancelAllScheduled() override {}
    bool WasOpenedFromNotification() const override { return wasOpenedFromNotification; }
    void CancelAllDisplayed() override { ++displayedClears; }

    bool wasOpenedFromNotification = false;
    int scheduled = 0;
    int displayedClears = 0;
};
