#pragma once

#include <optional>
#include <string>

#include "Sdk/Local/Ads/ShownAd.h"

/// The base of a view that takes a part of the screen. It is there while it is both loaded and wanted.
class InlineAd : public LocalObject {
protected:
    InlineAd(AdSupply& supply, const AdFormat& format) : _supply(supply), _format(format) {}

    /// Empties the view and asks for a new advertisement, unless one is on its way.
    void Reload() {
        if (std::exchange(_isLoading, true)) return;
        _product = nullptr;
        Refresh();
        Start(_supply.Request(std::bind_front(&InlineAd::Receive, this)));
    }

    void SetWanted(bool isWanted) {
        _isWanted = isWanted;
        Refresh();
    }

    void SetPosition(AdPosition position) {
        _position = position;
        Refresh();
    }

    /// Brings the screen up to date.
    void Refresh() {
        if (!_product || !_isWanted) return _shown.reset();
        if (!_shown) OnAppeared(_shown.emplace(_supply.Platform(), _format, *_product));
        _shown->View().MoveTo(_position);
        Decorate(_shown->View());
    }

    const AdFormat& Format() const { return _format; }

private:
    virtual void OnLoaded() = 0;
    virtual void OnLoadFailed(const std::string& error) = 0;
    virtual void OnAppeared(ShownAd& shown) = 0;
    virtual void Decorate(AdView& /*view*/) {}

    void Receive(const AdProduct* product, const std::string& error) {
        _isLoading = false;
        _product = product;
        Refresh();
        product ? OnLoaded() : OnLoadFailed(error);
    }

    AdSupply& _supply;
    const AdFormat& _format;
    const AdProduct* _product = nullptr;
    AdPosition _position = AdPosition::Bottom;
    bool _isLoading = false;
    bool _isWanted = false;
    std::optional<ShownAd> _shown;
};
