#pragma once

#include <string>
#include <vector>

#include "Sdk/AdServerSdk.h"
#include "Sdk/AnalyticsSdk.h"
#include "Sdk/MediationSdk.h"
#include "Services/Ads/AdSettings.h"
#include "Services/Common/Callbacks.h"

/// The "ad_impression" event. A failure to send it is logged and goes no further.
namespace AdRevenue {

inline void Send(const std::vector<AnalyticsParameter>& parameters) {
    Guarded([&] { AnalyticsSdk::Current().LogEvent("ad_impression", parameters); });
}

inline void Report(const std::string& platform, const AdImpression& impression) {
    Send({{"ad_platform", platform},
          {"ad_source", impression.network},
          {"ad_unit_name", impression.unit},
          {"ad_format", impression.format},
          {"value", impression.revenue},
          {"currency", "USD"}});
}

/// Native revenue is reckoned in single precision.
inline void ReportNative(const AdValue& paid) {
    const double value = static_cast<float>(paid.micros) * 0.000001f;
    Send({{"ad_source", AdSettings::Current().adServerNetwork},
          {"ad_format", "native"},
          {"currency", "USD"},
          {"value", value}});
}

}  // namespace AdRevenue
