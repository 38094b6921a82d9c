#pragma once

#include <filesystem>

#include "Sdk/ConsentSdk.h"
#include "Sdk/Local/LocalPlatform.h"

/// Draws the form where the setting "consent.required" asks for one. Either answer settles it, and is kept in
/// "consent.json" of the data folder.
class LocalConsent : public ConsentSdk, public LocalObject {
public:
    static constexpr const char* kFileName = "consent.json";

    explicit LocalConsent(LocalPlatform& platform);

    void Update(const ConsentRequestParameters& parameters, ConsentCompletion done) override;
    ConsentStatus Status() const override { return _status; }
    bool IsFormAvailable() const override;
    void LoadForm(FormCompletion done) override;

private:
    class Form;
    enum class Answer { Accept, Decline };

    ConsentStatus FindStatus() const;
    bool HasStoredAnswer() const;
    void Open(ConsentCompletion dismissed);
    void Settle(Answer answer);
    void Report(const char* state) const;

    LocalPlatform& _platform;
    std::filesystem::path _file;
    ConsentStatus _status = ConsentStatus::Unknown;
    Handle<SceneObject> _view;
    ConsentCompletion _dismissed;
};
