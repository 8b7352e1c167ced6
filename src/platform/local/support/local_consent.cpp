/*
 * Keeps the answer to a consent form in the preference store and shows the form while that answer
 * is missing. UpdateInformation has to succeed first: until then Status is Unknown, and
 * ShowFormIfRequired ends without a form. Both hand their outcome to the caller's completion
 * through AnswerLater.
 */
#include "platform/local/support/local_consent.h"

#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "platform/local/answer_later.h"
#include "platform/local/system_screen.h"
#include "platform/preferences.h"

namespace platform {
namespace {

constexpr std::string_view ANSWER_KEY = "local_consent_answer";

// The form: it can only be left by answering.
class ConsentForm final : public SystemScreen {
public:
    void Describe(engine::Fields& fields) override {
        fields("_btnAllow", _btnAllow)("_btnRefuse", _btnRefuse);
    }

    std::function<void(bool allowed)> onAnswer;

protected:
    void OnCreate() override {
        _btnAllow->OnClick.Connect(*this, [this] { Answer(true); });
        _btnRefuse->OnClick.Connect(*this, [this] { Answer(false); });
    }

private:
    void Answer(bool allowed) {
        // The answer is stored before the form closes, so Status no longer asks for it once
        // closing ends the step.
        onAnswer(allowed);
        Close();
    }

    engine::Handle<engine::Button> _btnAllow, _btnRefuse;
};

REGISTER_COMPONENT(ConsentForm);

}  // namespace

void LocalConsent::UpdateInformation(const ConsentRequest& /*request*/, Completion done) {
    AnswerLater(*this, [this, done] {
        // The error is read when the deferred answer runs, not at the call, and a failed update
        // takes back an earlier success.
        _informed = !informationError;
        done(informationError);
    });
}

void LocalConsent::ShowFormIfRequired(Completion done) {
    AnswerLater(*this, [this, done] {
        if (Status() == ConsentStatus::Required && !formError) {
            ShowForm(done);
        } else {
            // Also reached when no form is due, and a formError is passed on even then.
            done(formError);
        }
    });
}

void LocalConsent::ShowForm(const Completion& done) {
    auto* form = SystemScreen::Open<ConsentForm>("hd/services/consent_form");
    if (!form) {
        done("The consent form could not be loaded");
        return;
    }
    form->onAnswer = [this](bool allowed) {
        _store.SetInt(ANSWER_KEY, allowed ? 1 : 0);
        _store.Save();
    };
    form->onClosed = [done] { done(std::nullopt); };
}

ConsentStatus LocalConsent::Status() const {
    if (!_informed) return ConsentStatus::Unknown;
    if (!_formRequired) return ConsentStatus::NotRequired;
    // The key's presence decides, not its value: a refusal, stored as 0, is Obtained too.
    return _store.HasKey(ANSWER_KEY) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsent::Reset() {
    _informed = false;
    _store.DeleteKey(ANSWER_KEY);
}

}  // namespace platform
