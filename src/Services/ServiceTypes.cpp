/*
 * Enters the service classes, from ads and analytics to consent and notifications, into the
 * engine's type registry. The work is one function of plain calls, grouped by area. A new service
 * needs its header above and its name in one of the lists, and until then scenes and data files
 * cannot name it through this function.
 */
#include "Services/ServiceTypes.h"

#include "Engine/Types/RegisterTypes.h"
#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/AdServer/AutoClickNativeLoader.h"
#include "Services/Ads/AdServer/GoogleMobileAdsManager.h"
#include "Services/Ads/AdServer/GunItemNativeAds.h"
#include "Services/Ads/AdServer/NativeAdsLoadOnce.h"
#include "Services/Ads/AdServer/NativeBanner.h"
#include "Services/Ads/AdServer/NativeBannerPoster.h"
#include "Services/Ads/AdServer/NativeReception.h"
#include "Services/Ads/AdServer/NativeRequestController.h"
#include "Services/Ads/AdServer/PopupLoadAds.h"
#include "Services/Ads/AdSettings.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "Services/Analytics/FacebookMgr.h"
#include "Services/Analytics/FirebaseManager.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/Common/GDPRManager.h"
#include "Services/Common/PopupInternetConnection.h"
#include "Services/Notifications/NotificationManager.h"

void RegisterServiceTypes() {
    RegisterTypes<AdSettings, AdsManager, CustomAdsManager, AppOpenAdManager, GoogleMobileAdsManager>();
    // ItemNativeAds, like NativeAdsLoadOnceCustom below, has no header of its own name in the list
    // above and arrives through one of the others.
    RegisterTypes<ItemNativeAds, GunItemNativeAds, AutoClickNativeLoader, NativeBanner, NativeBannerPoster>();
    RegisterTypes<NativeAdsLoadOnce, NativeAdsLoadOnceCustom, NativeRequestController, NativeReception, PopupLoadAds>();
    RegisterTypes<AnalyticsManager, FirebaseManager, RemoteConfigControl, FacebookMgr>();
    // NotificationConfig is the asset that NotificationManager reads, and its definition comes in
    // with the manager's header.
    RegisterTypes<GDPRManager, PopupInternetConnection, NotificationConfig, NotificationManager>();
}
