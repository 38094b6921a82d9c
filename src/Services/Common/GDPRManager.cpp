/*
 * Takes the player through the consent form: it updates the consent state, loads a form if there
 * is one and shows it while consent is required. Each step starts from the callback of the one
 * before, and an error is logged and ends the chain.
 */
#include "Services/Common/GDPRManager.h"

#include <utility>

#include "Engine/Core/Log.h"

void GDPRManager::OnFirstFrame() {
    ConsentSdk::Current().Update({.tagForUnderAgeOfConsent = false},
                                 Handler<const ConsentError&>(this, &GDPRManager::OnConsentInfoUpdated));
}

void GDPRManager::OnConsentInfoUpdated(const ConsentError& error) {
    if (error) return Log::Error(*error);
    if (ConsentSdk::Current().IsFormAvailable()) LoadConsentForm();
}

void GDPRManager::LoadConsentForm() {
    ConsentSdk::Current().LoadForm(
        Handler<std::shared_ptr<ConsentForm>, const ConsentError&>(this, &GDPRManager::OnLoadConsentForm));
}

void GDPRManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError& error) {
    if (error) return Log::Error(*error);
    // Kept in a member, so that the form outlives this callback while it is on the screen.
    _consentForm = std::move(form);
    if (ConsentSdk::Current().Status() != ConsentStatus::Required) return;
    _consentForm->Show(Handler<const ConsentError&>(this, &GDPRManager::OnShowForm));
}

void GDPRManager::OnShowForm(const ConsentError& error) {
    if (error) return Log::Error(*error);
    // The status is checked again after this load: if consent is still required the form
    // reappears, otherwise it stays loaded but unshown.
    LoadConsentForm();
}
