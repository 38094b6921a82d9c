#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Sdk/ConsentSdk.h"

/// Shows the consent form for as long as consent is required. An error is logged, and ends it for this run.
class GDPRManager : public Component {
private:
    void OnFirstFrame() override;

    void OnConsentInfoUpdated(const ConsentError& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError& error);
    void OnShowForm(const ConsentError& error);

    std::shared_ptr<ConsentForm> _consentForm;

    BOOST_DESCRIBE_CLASS(GDPRManager, (Component), (), (), ())
};
