/*
 * Keeps a view open for one product and turns its buttons into events. Use can swap the view at
 * any time, while the seen state belongs to the object and survives the swap. Listeners may
 * destroy the object, so whatever follows an event first asks MarkSeen whether it still exists.
 */
#include "Sdk/Local/Ads/ShownAd.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"
#include "Sdk/DeviceBridge.h"

ShownAd::ShownAd(LocalPlatform& platform, const AdFormat& format, const AdProduct& product)
    : _platform(platform), _format(format), _product(product) {
    Use(format.templatePath);
    Report("shown");
    // Put off by a frame so that the creator can add listeners first; raised here, Seen would
    // reach nobody.
    Later([this] { MarkSeen(); });
}

ShownAd::~ShownAd() {
    if (!_view || World::Current().IsTearingDown()) return;
    Log::Contain([this] {
        Overlay::Close(_view);
        Report("hidden");
    });
}

void ShownAd::Use(const std::string& templatePath) {
    Overlay::Close(_view);
    _templatePath = templatePath;
    _view = &_platform.overlay.Open(templatePath, _format.layer);
    _adView = &Overlay::Needed<AdView>(_view, templatePath);
    View().Present(_product);
    View().body->Clicked.Add(this, &ShownAd::OnTap);
    // A full-screen advertisement can always be closed at once.
    if (_format.layer == Overlay::Layer::FullScreenAd) Needed(&AdView::close, "close");
    if (!View().close) return;
    View().close->Clicked.Add(this, [this] {
        if (MarkSeen()) CloseTapped.Raise();
    });
}

void ShownAd::Report(const char* state) const {
    _platform.Reported.Raise({{"kind", "ad"}, {"format", _format.name}, {"state", state}});
}

bool ShownAd::MarkSeen() {
    // Turns null if a listener of Seen destroys this object. After a tap in the very first frame,
    // Seen is raised from here, and the delayed call then finds the flag set and raises nothing.
    const Handle<ShownAd> self = this;
    if (!std::exchange(_wasSeen, true)) Seen.Raise();
    return static_cast<bool>(self);
}

void ShownAd::OnTap() {
    if (!MarkSeen()) return;
    // Comes before Tapped, whose listeners may destroy this object.
    DeviceBridge::Current().OpenAddress(_product.address);
    Tapped.Raise();
}
