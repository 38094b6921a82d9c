/*
 * Takes a star choice, paints it star by star, and unlocks the rate button at the end of the pass.
 * Rating then opens the store page for a top choice, and closes the popup after a short wait in
 * every case.
 */
#include "_Game/Scripts/UI/RateUsPopup.h"

#include <iterator>

#include "Engine/Runtime/App.h"
#include "Sdk/DeviceBridge.h"

namespace {

// Stars count from 0, so this is the fifth.
constexpr int kTopStar = 4;
constexpr double kSecondsPerStar = 0.1;

}  // namespace

void RateUsPopup::OnFirstFrame() {
    for (int star = 0; star < std::ssize(_btnArray); ++star) {
        _btnArray[star]->Clicked.Add(this, [this, star] { OnChooseStar(star); });
    }
    _btnRate->Clicked.Add(this, [this] { RateForUs(_rateCount); });
    _androidId = App::Identifier();
}

void RateUsPopup::OnShow() {
    PopupBase::OnShow();
    _rateCount = 0;
    for (const auto& image : _imgArray) image->SetSprite(_silverStar);
    _btnRate->SetInteractable(false);
}

void RateUsPopup::RateForUs(int rateCount) {
    _rateCount = rateCount;
    StartRoutine(I_Rate(rateCount));
}

void RateUsPopup::OnChooseStar(int star) {
    _rateCount = star;
    StartRoutine(I_Choose());
}

Routine RateUsPopup::I_Choose() {
    for (int star = 0; star < std::ssize(_imgArray); ++star) {
        // The choice is read afresh for each star, so a tap during the pass also affects the stars
        // still to be painted.
        _imgArray[star]->SetSprite(star <= _rateCount ? _goldStar : _silverStar);
        co_await Seconds(kSecondsPerStar);
    }
    _btnRate->SetInteractable(true);
}

Routine RateUsPopup::I_Rate(int rateCount) {
    if (rateCount >= kTopStar) DeviceBridge::Current().OpenAddress("market://details?id=" + _androidId);
    // The wait grows with the rating: for star 4 it is 0.4 + 0.5 s, and 1.05 s with the next line.
    co_await Seconds(rateCount * kSecondsPerStar + 0.5);
    co_await Seconds(0.15);
    OnHide();
}
