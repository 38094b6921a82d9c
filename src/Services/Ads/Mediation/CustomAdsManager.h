#pragma once

#include "_Game/Scripts/Utility/MonoSingleton.h"

/// Chooses the one advertisement that holds the bottom of the screen.
class CustomAdsManager : public MonoSingleton<CustomAdsManager> {
public:
    // What was last asked for.
    bool IsCollapShowing = false;
    bool IsBannerShowing = false;
    bool IsMRECShowing = false;
    /// Set by the screens that want the collapsible banner in place of the ordinary one.
    bool IsUsingCollap = false;

    void ShowBanner();
    void ShowBannerCollab();
    void ShowMRECsBottom();

private:
    /// Sets one of the three flags and clears the others.
    void Record(bool& showing);

    BOOST_DESCRIBE_CLASS(CustomAdsManager, (MonoSingleton<CustomAdsManager>),
                         (IsCollapShowing, IsBannerShowing, IsMRECShowing, IsUsingCollap), (), ())
};
