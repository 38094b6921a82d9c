#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Json.h"
#include "Sdk/Local/LocalSettings.h"

/// Every SDK and the device bridge, in a form from which nothing leaves the machine. Create it after the Runtime and
/// before the first scene; destroy it after Runtime::Quit and before the Runtime.
class LocalServices {
public:
    LocalServices();
    ~LocalServices();

    /// Raised for whatever would have left the game, with an object whose "kind" is "ad", "analytics", "toast",
    /// "intent", "url", "consent" or "notification".
    Event<const Json&> Reported;

    /// The widget "ad.body", "ad.close" or "ad.expand" of the topmost advertisement that has one, or
    /// "consent.accept" or "consent.decline" of the form; or nothing.
    Handle<SceneObject> FindTarget(std::string_view name) const;

    /// What local_services.json says, read once for every SDK.
    const LocalSettings& Settings() const;

private:
    struct Sdks;

    std::unique_ptr<Sdks> _sdks;
};
