/*
 * Builds the whole set of local SDKs around one shared platform and keeps them behind a pointer,
 * so the header needs none of their types. What they report arrives at the Reported event of
 * LocalServices.
 */
#include "Sdk/Local/LocalServices.h"

#include "Engine/Types/RegisterTypes.h"
#include "Sdk/Local/Ads/AdView.h"
#include "Sdk/Local/Ads/LocalAdServer.h"
#include "Sdk/Local/Ads/LocalMediation.h"
#include "Sdk/Local/LocalAnalytics.h"
#include "Sdk/Local/LocalConsent.h"
#include "Sdk/Local/LocalDeviceBridge.h"
#include "Sdk/Local/LocalNotifications.h"
#include "Sdk/Local/LocalRemoteConfig.h"

// The order of the members matters: each is built from those above it, such as the notifications
// from the bridge, and is destroyed before them.
struct LocalServices::Sdks {
    explicit Sdks(const Event<const Json&>& reported) : platform{reported} {}

    LocalPlatform platform;
    LocalDeviceBridge bridge{platform};
    LocalAnalytics analytics{platform};
    LocalRemoteConfig remoteConfig{platform};
    LocalConsent consent{platform};
    LocalNotifications notifications{platform, bridge};
    AdSupply adSupply{platform};
    LocalMediation mediation{adSupply};
    LocalAdServer adServer{adSupply};
};

LocalServices::LocalServices() : _sdks(std::make_unique<Sdks>(Reported)) {
    RegisterTypes<AdCatalog, AdView>();
}

// Defined here because the pointer can only delete Sdks where that type is complete.
LocalServices::~LocalServices() = default;

const LocalSettings& LocalServices::Settings() const {
    return _sdks->platform.settings;
}

Handle<SceneObject> LocalServices::FindTarget(std::string_view name) const {
    return Overlay::FindTopmost(name);
}
