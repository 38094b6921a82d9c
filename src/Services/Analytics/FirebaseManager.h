#pragma once

#include "Sdk/RemoteConfigSdk.h"
#include "Services/Common/SurvivingManager.h"

/// Waits for the remote-configuration SDK's dependencies, then starts the remote configuration.
class FirebaseManager : public SurvivingManager<FirebaseManager> {
public:
    bool isInitialized = false;
    float callRate = 1;  ///< Seconds between two checks.
    float maxTime = 60;  ///< The most checks.

private:
    void OnFirstFrame() override { StartRoutine(CheckUntilAvailable()); }

    Routine CheckUntilAvailable();
    void OnChecked(DependencyStatus status);

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    float time = 0;

    BOOST_DESCRIBE_CLASS(FirebaseManager, (SurvivingManager<FirebaseManager>), (isInitialized, callRate, maxTime), (),
                         (dependencyStatus, time))
};
