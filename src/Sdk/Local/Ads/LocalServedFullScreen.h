/*
 * Shows one product a single time. Show creates the ShownAd, whose first Seen event becomes the
 * opening, the impression and the payment, and whose close button ends it.
 */
#pragma once

#include <optional>

#include "Sdk/AdServerSdk.h"
#include "Sdk/Local/Ads/ShownAd.h"

/// Covers the screen from the show call on, and pays as soon as it has been seen.
class LocalServedFullScreen : public ServedFullScreenAd, public LocalObject {
public:
    LocalServedFullScreen(LocalPlatform& platform, const AdFormat& format, const AdProduct& product)
        : _platform(platform), _format(format), _product(product) {}

    bool CanShow() const override { return !_isUsed; }

    void Show() override {
        // The first call sets the flag and goes on. Any further call fails, and the failure is
        // raised in a later frame, so the caller never gets it inside Show.
        if (std::exchange(_isUsed, true)) return Later([this] { ShowFailed.Raise(); });
        _shown.emplace(_platform, _format, _product);
        _shown->Seen.Add(this, [this] { Opened.Raise(); });
        _shown->Seen.Add(this, [this] { ImpressionRecorded.Raise(); });
        _shown->Seen.Add(this, [this] { Paid.Raise(_format.Value()); });
        _shown->CloseTapped.Add(this, [this] {
            // The view goes first, so listeners of Closed find the screen already cleared.
            _shown.reset();
            Closed.Raise();
        });
    }

private:
    LocalPlatform& _platform;
    const AdFormat& _format;
    const AdProduct& _product;
    bool _isUsed = false;
    std::optional<ShownAd> _shown;
};
