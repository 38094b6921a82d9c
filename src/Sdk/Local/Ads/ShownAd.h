#pragma once

#include <string>
#include <string_view>

#include "Sdk/Local/Ads/AdSupply.h"
#include "Sdk/Local/Ads/AdView.h"

/// An advertisement that is on the screen for as long as this object lives. It may be destroyed inside its events.
class ShownAd : public LocalObject {
public:
    ShownAd(LocalPlatform& platform, const AdFormat& format, const AdProduct& product);
    ~ShownAd() override;

    /// In the frame after it appeared, and always before the other two.
    Event<> Seen;
    /// The player is being sent to the product's address.
    Event<> Tapped;
    Event<> CloseTapped;

    AdView& View() const { return *_adView; }
    /// A part of the view that this format needs. A template without it is a broken install, which stops the game.
    template <class Part>
    Part& Needed(OptionalHandle<Part> AdView::*part, std::string_view name) const {
        if (Part* found = (View().*part).Get()) return *found;
        Overlay::StopForLackOf(_templatePath, _view->Path(),
                               "AdView: the reference " + std::string(name) + " is empty");
    }
    /// Replaces its view with another of the same product.
    void Use(const std::string& templatePath);

private:
    void Report(const char* state) const;
    /// Returns whether this object outlived the event.
    bool MarkSeen();
    void OnTap();

    LocalPlatform& _platform;
    const AdFormat& _format;
    const AdProduct& _product;
    Handle<SceneObject> _view;
    Handle<AdView> _adView;
    std::string _templatePath;
    bool _wasSeen = false;
};
