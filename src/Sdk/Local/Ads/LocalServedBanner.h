/*
 * Runs a banner that can switch between two templates while it stays the same advertisement.
 * InlineAd loads it and reports its appearance to OnAppeared, which connects payment, the close
 * button and the expand button. Expand and Collapse then swap the view inside the one ShownAd, so
 * neither leads to a second payment.
 */
#pragma once

#include "Sdk/AdServerSdk.h"
#include "Sdk/Local/Ads/InlineAd.h"

/// A banner across the screen. One that was requested as collapsible starts collapsed, with a button that expands it.
class LocalServedBanner : public ServedBanner, public InlineAd {
public:
    LocalServedBanner(AdSupply& supply, AdPosition position) : InlineAd(supply, AdFormats::kCollapsible) {
        SetPosition(position);
        SetWanted(true);
    }

    void Load(const AdRequest& request) override {
        // Only the presence of the key counts, not its value. It is read before Reload because
        // OfferExpansion needs it when the new advertisement appears.
        _isCollapsible = request.extras.contains("collapsible");
        Reload();
    }

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }
    Response GetResponse() const override { return {"LocalAdapter", AdSupply::kNetwork}; }

private:
    void OnLoaded() override { Loaded.Raise(); }
    void OnLoadFailed(const std::string& error) override { LoadFailed.Raise(error); }

    void OnAppeared(ShownAd& shown) override {
        shown.Seen.Add([this] { Paid.Raise(Format().Value()); });
        shown.CloseTapped.Add([this, &shown] { Collapse(shown); });
        OfferExpansion(shown);
    }

    // Has to run again after each return to the collapsed template, since Use opens a new view
    // whose expand button has no listener yet.
    void OfferExpansion(ShownAd& shown) {
        Button& expand = shown.Needed(&AdView::expand, "expand");
        // The button is hidden, not left out, on a plain banner: the template must contain it
        // either way, or Needed stops the game.
        expand.Owner().SetActive(_isCollapsible);
        expand.Clicked.Add(&shown, [this, &shown] { Expand(shown); });
    }

    // Only its close button collapses it again.
    void Expand(ShownAd& shown) {
        shown.Use("Ads/Local/Expanded");
        // Use has already connected the close button if there is one. This call insists on it, as
        // the player could not collapse the banner otherwise.
        shown.Needed(&AdView::close, "close");
        Refresh();
        ExpandedContentOpened.Raise();
    }

    void Collapse(ShownAd& shown) {
        shown.Use(Format().templatePath);
        OfferExpansion(shown);
        Refresh();
        ExpandedContentClosed.Raise();
    }

    bool _isCollapsible = false;
};
