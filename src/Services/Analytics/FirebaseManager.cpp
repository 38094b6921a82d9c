/*
 * Asks for the SDK's dependencies again and again until they are available or the checks run out,
 * then opens the application and starts RemoteConfigControl.
 */
#include "Services/Analytics/FirebaseManager.h"

#include "Engine/Core/Log.h"
#include "Services/Analytics/RemoteConfigControl.h"

Routine FirebaseManager::CheckUntilAvailable() {
    while (!isInitialized && time < maxTime) {
        // Counts checks, not seconds: with a callRate of 2, 60 checks take about 120 seconds.
        ++time;
        RemoteConfigSdk::Current().CheckDependencies(Handler<DependencyStatus>(this, &FirebaseManager::OnChecked));
        co_await Seconds(callRate);
    }
}

void FirebaseManager::OnChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        return Log::Error("Could not resolve all Firebase dependencies: " + EnumName(status));
    }
    Log::Error("Firebase is ready!");
    isInitialized = true;
    RemoteConfigSdk::Current().OpenApplication();
    RemoteConfigControl::instance->InitializeFirebase();
}
