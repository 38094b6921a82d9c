#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Ambient.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// What went wrong, or nothing.
using ConsentError = std::optional<std::string>;
using ConsentCompletion = std::function<void(const ConsentError&)>;

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    virtual void Show(ConsentCompletion dismissed) = 0;
};

/// Asks for the player's consent and remembers it. Completions come on the main thread, never inside the call.
class ConsentSdk : public Ambient<ConsentSdk> {
public:
    using FormCompletion = std::function<void(std::shared_ptr<ConsentForm>, const ConsentError&)>;

    virtual ~ConsentSdk() = default;

    /// Finds out the status, which is unknown until then.
    virtual void Update(const ConsentRequestParameters& parameters, ConsentCompletion done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(FormCompletion done) = 0;
};
