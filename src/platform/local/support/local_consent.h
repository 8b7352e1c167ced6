#pragma once

#include "engine/base/object.h"
#include "platform/support/consent.h"

namespace platform {

class Preferences;

/// Asks once per installation when a form is required, and keeps the answer in the preference store.
class LocalConsent final : public Consent, public engine::Object {
public:
    LocalConsent(bool formRequired, Preferences& store) : _formRequired(formRequired), _store(store) {}

    void UpdateInformation(const ConsentRequest& request, Completion done) override;
    void ShowFormIfRequired(Completion done) override;
    bool IsFormAvailable() const override { return _informed && _formRequired; }
    ConsentStatus Status() const override;
    void Reset() override;

    /// The errors with which the two steps end; tests set them.
    std::optional<std::string> informationError, formError;

private:
    void ShowForm(const Completion& done);

    bool _formRequired;
    Preferences& _store;
    bool _informed = false;
};

}  // namespace platform
