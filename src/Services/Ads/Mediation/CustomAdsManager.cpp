/*
 * Gives the bottom of the screen to one advertisement at a time: each request first takes down the
 * other kinds, then shows its own and records it.
 */
#include "Services/Ads/Mediation/CustomAdsManager.h"

#include "Services/Ads/AdServer/GoogleMobileAdsManager.h"
#include "Services/Ads/Mediation/AdsManager.h"

void CustomAdsManager::ShowBanner() {
    // ShowBannerCollab sets this flag too, so after one collapsible banner later calls keep coming
    // here until the flag is cleared elsewhere.
    if (IsUsingCollap) return ShowBannerCollab();
    AdsManager::instance->HideMRECs(false);
    GoogleMobileAdsManager::instance->DestroyBanner(false);
    AdsManager::instance->ShowBanner(AdPosition::Bottom);
    Record(IsBannerShowing);
}

void CustomAdsManager::ShowBannerCollab() {
    AdsManager::instance->HideMRECs(false);
    AdsManager::instance->HideBanner();
    GoogleMobileAdsManager::instance->LoadBannerAds(AdPosition::Bottom);
    Record(IsCollapShowing);
    IsUsingCollap = true;
}

void CustomAdsManager::ShowMRECsBottom() {
    GoogleMobileAdsManager::instance->DestroyBanner(false);
    AdsManager::instance->HideBanner();
    AdsManager::instance->ShowMRECsBottom(false);
    Record(IsMRECShowing);
}

void CustomAdsManager::Record(bool& showing) {
    // The reference is to one of these flags, so clearing has to come before setting.
    IsCollapShowing = IsBannerShowing = IsMRECShowing = false;
    showing = true;
}
