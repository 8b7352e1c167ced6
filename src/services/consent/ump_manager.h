#pragma once

#include "core/singletons/component_singletons.h"

/// Asks for privacy consent once per run, where it is required. It blocks nothing: whoever waits for the
/// answer has a time limit of their own.
class UmpManager : public SingletonMonoPersistent<UmpManager> {
public:
    static UmpManager* I() { return Instance(); }
    static void ResetConsent();

    /// True while the answer is pending. A form that fails leaves it so for the rest of the run.
    bool WaitForConsent() const { return !_popupLoaded || !_consentDone; }
    /// Consent was obtained, or no form applies.
    bool IsShowedConsent() const;

    void CheckAndLoadConsentForm();
    engine::Routine CheckAndLoadConsentFormForiOS();

protected:
    void OnStart() override;

private:
    bool _consentInfoUpdated = false;
    bool _popupLoaded = false;
    bool _consentDone = false;
};
