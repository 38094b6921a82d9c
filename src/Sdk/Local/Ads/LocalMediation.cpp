/*
 * Implements the mediated formats on top of the house supply. A full-screen format goes from
 * loading to loaded to shown, and each loaded product is good for one show. The inline views leave
 * loading and visibility to InlineAd and add the unit, background and width. Both pass impressions
 * and taps on through Relay, and the rewarded format also runs a countdown.
 */
#include "Sdk/Local/Ads/LocalMediation.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace {

constexpr int kWatchSeconds = 3;

/// Makes an advertisement's impression and its taps known through its format's events.
void Relay(ShownAd& shown, MediatedFormat& events, const AdFormat& format, const std::string& unit) {
    // Micros are millionths, so the rewarded format's 15'000 becomes 0.015.
    const AdImpression impression{AdSupply::kNetwork, unit, format.billedAs, static_cast<double>(format.micros) / 1e6};
    // The impression is copied into the handler, but the events are held by reference and so must
    // outlive the shown advertisement. They do, as the object that raises them also owns it.
    shown.Seen.Add([&events, impression] { events.RevenuePaid.Raise(impression); });
    shown.Tapped.Add([&events] { events.Clicked.Raise(); });
}

}  // namespace

void LocalMediatedFullScreen::Load(const std::string& unit) {
    // A second call while a request is under way is dropped, its unit included.
    if (std::exchange(_isLoading, true)) return;
    _unit = unit;
    Start(_supply.Request(std::bind_front(&LocalMediatedFullScreen::Receive, this)));
}

void LocalMediatedFullScreen::Receive(const AdProduct* product, const std::string& error) {
    // Cleared before the events are raised, so that a handler may call Load again at once.
    _isLoading = false;
    _loaded = product;
    product ? Loaded.Raise() : LoadFailed.Raise(error);
}

void LocalMediatedFullScreen::Show(const std::string& unit, const std::string&) {
    // Also refuses while an advertisement is still on the screen. The failure is raised later, not
    // inside this call.
    if (!IsReady(unit) || _shown) return Later([this] { DisplayFailed.Raise("Not ready"); });
    // Taking the product out means that another show needs another Load.
    Open(*std::exchange(_loaded, nullptr));
    // Formats are told apart by address, which works because each is a single inline constant and
    // the constructor below passes those very constants.
    if (&_format == &AdFormats::kRewarded) Start(CountDown(&*_shown));
}

void LocalMediatedFullScreen::Open(const AdProduct& product) {
    ShownAd& shown = _shown.emplace(_supply.Platform(), _format, product);
    shown.Seen.Add([this] { Displayed.Raise(); });
    Relay(shown, *this, _format, _unit);
    shown.CloseTapped.Add([this] {
        _shown.reset();
        Hidden.Raise();
    });
}

// Frames are counted rather than real time, because time spent outside the game is not watching.
Routine LocalMediatedFullScreen::CountDown(Handle<ShownAd> shown) {
    double watched = 0;
    for (int second = 1; second <= kWatchSeconds; ++second) {
        // With three seconds to watch, the label reads 3, 2 and then 1.
        shown->Needed(&AdView::status, "status").SetText(fmt::format("Reward in {}", kWatchSeconds + 1 - second));
        // The time watched carries over from one second to the next, so a single frame of 2.5
        // seconds gets through the first two at once. The tolerance keeps rounding in the sum from
        // costing an extra frame.
        for (; watched < second - Time::kTolerance; watched += Time::UnscaledDelta()) {
            co_await NextFrame();
            // The advertisement may have been closed during the wait, and then there is no reward.
            if (!shown) co_return;
        }
    }
    shown->Needed(&AdView::status, "status").SetText("Reward earned!");
    RewardReceived.Raise();
}

void LocalMediatedView::Create(const std::string& unit, AdPosition position) {
    _unit = unit;
    // Set before the reload, so that the view appears in its place when the product arrives.
    SetPosition(position);
    Reload();
}

void LocalMediatedView::SetBackground(Color color) {
    _background = color;
    Refresh();
}

void LocalMediatedView::SetWidth(int pixels) {
    // Turns screen pixels into canvas units: 1080 pixels at a scale factor of 2 are 540 units.
    _width = static_cast<float>(pixels) / Canvas::ScaleFactor();
    Refresh();
}

void LocalMediatedView::OnAppeared(ShownAd& shown) {
    // Runs once for each advertisement put on the screen, whereas Decorate runs at every refresh.
    // Relaying from there would report impressions and taps several times.
    Relay(shown, *this, Format(), _unit);
}

void LocalMediatedView::Decorate(AdView& view) {
    // The width asked for can widen the view but not make it narrower than its body. With a body
    // of 320, a width of 540 gives 540 and one of 200 gives 320.
    const Vec2 size = view.body->GetRect().SizeDelta();
    view.GetRect().SetSizeDelta({std::max(size.x, _width), size.y});
    Overlay::Needed<Image>(&view.Owner(), Format().templatePath).SetColor(_background);
}

LocalMediation::LocalMediation(AdSupply& supply)
    : _interstitial(supply, AdFormats::kInterstitial),
      _rewarded(supply, AdFormats::kRewarded),
      _appOpen(supply, AdFormats::kAppOpen),
      _banner(supply, AdFormats::kBanner),
      _mediumRectangle(supply, AdFormats::kMediumRectangle) {}

void LocalMediation::Initialize() {
    Later([this] {
        // Repeated calls raise the event only once.
        if (!std::exchange(_isInitialized, true)) Initialized.Raise();
    });
}
