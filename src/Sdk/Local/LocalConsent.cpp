/*
 * Decides whether the player must be asked for consent, shows the form and stores the answer. The
 * order is Update, which finds the status, then LoadForm, then Show on the form it delivers. Until
 * Update has finished, the status is Unknown and no form is available.
 */
#include "Sdk/Local/LocalConsent.h"

#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Button.h"

namespace {

constexpr const char* kFormTemplate = "Services/ConsentForm";
constexpr const char* kAccept = "consent.accept";
constexpr const char* kDecline = "consent.decline";

Button& FormButton(const char* name) {
    return Overlay::Needed<Button>(Overlay::FindTopmost(name), kFormTemplate, name);
}

}  // namespace

class LocalConsent::Form : public ConsentForm {
public:
    explicit Form(LocalConsent& sdk) : _sdk(&sdk) {}

    void Show(ConsentCompletion dismissed) override { _sdk->Open(std::move(dismissed)); }

private:
    Handle<LocalConsent> _sdk;
};

LocalConsent::LocalConsent(LocalPlatform& platform) : _platform(platform), _file(App::DataPath() / kFileName) {}

void LocalConsent::Update(const ConsentRequestParameters&, ConsentCompletion done) {
    Later([this, done] {
        _status = FindStatus();
        done(std::nullopt);
    });
}

bool LocalConsent::IsFormAvailable() const {
    // Obtained counts too, so a player who has answered can open the form again and change the
    // answer.
    return _status == ConsentStatus::Required || _status == ConsentStatus::Obtained;
}

void LocalConsent::LoadForm(FormCompletion done) {
    Later([this, done] {
        // Checked in the later frame, not at the call. Actions due together keep their order, so a
        // LoadForm right after Update in the same frame already sees the new status.
        if (!IsFormAvailable()) return done(nullptr, "No consent form is available.");
        done(std::make_shared<Form>(*this), std::nullopt);
    });
}

ConsentStatus LocalConsent::FindStatus() const {
    if (!_platform.settings.GetBool("consent.required", true)) return ConsentStatus::NotRequired;
    return HasStoredAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool LocalConsent::HasStoredAnswer() const {
    try {
        // Accepting and declining both count as an answer. Broken JSON or a missing key throws,
        // and the file is set aside; a value of another type, such as "yes", merely counts as no
        // answer.
        return std::filesystem::exists(_file) && ReadJsonFile(_file).at("accepted").is_boolean();
    } catch (const std::exception& error) {
        Files::SetAside(_file, error.what());
        return false;
    }
}

void LocalConsent::Open(ConsentCompletion dismissed) {
    // Refused before _dismissed is touched, so the form that is open keeps its own callback.
    if (_view) return Later([dismissed] { dismissed("A consent form is showing already."); });
    _dismissed = std::move(dismissed);
    _view = &_platform.overlay.Open(kFormTemplate, Overlay::Layer::Form);
    FormButton(kAccept).Clicked.Add(this, [this] { Settle(Answer::Accept); });
    FormButton(kDecline).Clicked.Add(this, [this] { Settle(Answer::Decline); });
    Report("shown");
}

void LocalConsent::Settle(Answer answer) {
    // A second tap finds no view and stops here; _dismissed is empty by then and could not be
    // called.
    if (!_view) return;
    Overlay::Close(std::exchange(_view, nullptr));
    _status = ConsentStatus::Obtained;
    // If the file cannot be written, the answer still holds for this run, but the next run finds
    // none stored.
    Log::Contain([&] { Files::WriteAtomically(_file, ToText({{"accepted", answer == Answer::Accept}})); });
    Report("hidden");
    // Taken out of the member before the call, so that the callback can open a form again and
    // leave a new callback there.
    std::exchange(_dismissed, nullptr)(std::nullopt);
}

void LocalConsent::Report(const char* state) const {
    _platform.Reported.Raise({{"kind", "consent"}, {"state", state}});
}
