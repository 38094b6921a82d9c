#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// Asks for a rating in stars, counted from 0. A top rating leads on to the store page.
class RateUsPopup : public PopupBase {
public:
    Handle<Button> _btnRate;

    /// Starts with no star lit and the rate button locked.
    void OnShow() override;
    void RateForUs(int rateCount);

private:
    void OnFirstFrame() override;

    void OnChooseStar(int star);
    Routine I_Choose();
    Routine I_Rate(int rateCount);

    std::vector<Handle<Button>> _btnArray;
    std::vector<Handle<Image>> _imgArray;
    Handle<Sprite> _goldStar;
    Handle<Sprite> _silverStar;
    std::string _androidId;
    std::string _iosId;
    int _rateCount = 0;

    BOOST_DESCRIBE_CLASS(RateUsPopup, (PopupBase), (_btnRate, RateForUs), (),
                         (_btnArray, _imgArray, _goldStar, _silverStar, _androidId, _iosId, _rateCount))
};
