/*
 * Leads the player from a star rating to the store or to a feedback mail, one state at a time.
 * Tapping a star unlocks the send button, SendStars picks the branch, and both branches end in
 * AfterFeedback. Profile flags decide whether Show does anything, and Hide and the two branches
 * set them. _isOpenUrl is shared by the store branch and the later buttons, so that only the first
 * of them acts.
 */
#include "screens/offers/dialog_rate_us.h"

#include "core/audio/sound_manager.h"
#include "core/text/text_direction.h"
#include "data/config/game_config.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "screens/offers/external_links.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/support/review_game.h"

using Kavrin::UserProfileData;

REGISTER_COMPONENT(DialogRateUs);

namespace {

constexpr int TOP_RATING = 5;
constexpr float REVIEW_DELAY = 0.2f;

}  // namespace

void DialogRateUs::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_states", _states)("_sprStars", _sprStars)("_txtDescriptions", _txtDescriptions);
    fields("_imgStarTitle", _imgStarTitle)("_btnStars", _btnStars)("_imgAnimatingStars", _imgAnimatingStars);
    fields("_btnSendStars", _btnSendStars)("_txtSendStars", _txtSendStars);
    fields("_btnSendFeedback", _btnSendFeedback)("_txtGiveFeedback", _txtGiveFeedback)("_inputField",
                                                                                       _inputField);
    fields("_btnBackToGame", _btnBackToGame)("_btnLater", _btnLater);
}

void DialogRateUs::Init() {
    int stars = 0;
    for (const auto& star : _btnStars) {
        // The counter is raised before it is captured, so the first button carries 1 and the fifth
        // carries 5.
        star->OnClick.Connect(*this, [this, value = ++stars] { UpdateRatingStars(value); });
    }
    OnClick(*_btnSendStars, [this] { SendStars(); });
    OnClick(*_btnSendFeedback, [this] {
        if (!_isOpenUrl) SendEmail();
    });
    // This button does not look at _isOpenUrl, so it still closes the dialog after the store
    // branch has set the flag and silenced the later buttons.
    OnClick(*_btnBackToGame, [this] { Hide(true); });
    for (const auto& later : _btnLater) {
        OnClick(*later, [this] {
            if (!std::exchange(_isOpenUrl, true)) Hide(true);
        });
    }
    _inputField->OnValueChanged.Connect(*this,
                                        [this](const std::string& text) { OnTextAreaValueChanged(text); });
    BaseDialog::Init();
}

void DialogRateUs::OnEnable() {
    // Each opening starts without stars and with the send button locked, which keeps SendStars
    // from using the rating of an earlier opening.
    HideAllStars();
    _isOpenUrl = false;
}

void DialogRateUs::Show(bool animation) {
    const auto& profile = UserProfileData::Ins();
    // A refused Show returns without a sign to the caller, and neither the analytics event nor the
    // base dialog is reached.
    if (profile.hideRateUsPermanently || profile.hideRateUsUntilNextDay || profile.unlockJourneyShowed)
        return;
    for (const auto& description : _txtDescriptions) AlignForLanguage(*description);
    FirebaseAnalyticsController::LogEvent("popuprate_show");
    BaseDialog::Show(animation);
}

void DialogRateUs::Hide(bool animation) {
    UserProfileData::Ins().hideRateUsUntilNextDay = true;
    BaseDialog::Hide(animation);
}

void DialogRateUs::UpdateRatingStars(int value) {
    ShowStars(value);
    // A value of 5 offers the rating text, while 1 to 4 offer the feedback text.
    _txtSendStars->SetTerm(value >= TOP_RATING ? "TXT_RATE_US_RATE_BUTTON" : "TXT_RATE_US_SEND_FEEDBACK");
    _currentRating = value;
    SetButtonSendStarsInteractable(true);
}

void DialogRateUs::HideAllStars() {
    ShowStars(0);
    _txtSendStars->SetTerm("TXT_RATE_US_RATE_BUTTON_GRAYSCALE");
    SetButtonSendStarsInteractable(false);
}

void DialogRateUs::SetButtonSendStarsInteractable(bool interactable) {
    _btnSendStars->SetInteractable(interactable);
}

void DialogRateUs::SetButtonSendFeedbackInteractable(bool interactable) {
    _btnSendFeedback->SetInteractable(interactable);
}

void DialogRateUs::ChangeState(State state) {
    const auto shown = static_cast<size_t>(state);
    for (size_t index = 0; index < STATES; ++index) _states[index]->SetActive(index == shown);
    // The same index picks the node and the title picture, so GiveFeedback uses entry 1 of both
    // arrays.
    _imgStarTitle->SetPicture(_sprStars[shown]);
    if (state == State::GiveFeedback) {
        _inputField->SetText({});
        // Called directly so that the label and the button match the emptied field without relying
        // on SetText to raise the change event.
        OnTextAreaValueChanged({});
        _inputField->Focus();
    }
}

void DialogRateUs::OnTextAreaValueChanged(const std::string& text) {
    _txtGiveFeedback->SetTerm(text.empty() ? "TXT_RATE_US_SEND_FEEDBACK_GRAYSCALE"
                                           : "TXT_RATE_US_SEND_FEEDBACK");
    SetButtonSendFeedbackInteractable(!text.empty());
}

void DialogRateUs::SendEmail() {
    auto& profile = UserProfileData::Ins();
    // Set before the mail is opened, so the dialog stays away for good even when no mail program
    // answers.
    profile.hideRateUsPermanently = true;
    profile.isSkipNextIntersAds = true;
    FirebaseAnalyticsController::LogEvent("popuprate_feedback");
    ExternalLinks::Open(ExternalLinks::FeedbackMail(_inputField->Text()));
    ChangeState(State::AfterFeedback);
}

void DialogRateUs::RedirectToStore() {
    // Also stops the store branch after a later button has been pressed, as both use this flag.
    if (std::exchange(_isOpenUrl, true)) return;
    auto& profile = UserProfileData::Ins();
    profile.hideRateUsPermanently = true;
    // The delay belongs to this dialog, while the callback captures nothing from it.
    engine::tween::Delay(*this, REVIEW_DELAY, [] {
        Kavrin::ReviewGame::Instance().RequestReviewInfo(
            [] { ExternalLinks::Open(ExternalLinks::StorePage()); });
    });
    FirebaseAnalyticsController::LogEvent("popuprate_click");
    profile.isSkipNextIntersAds = true;
}

void DialogRateUs::OnClick(engine::Button& button, engine::Action action) {
    button.OnClick.Connect(*this, [action = std::move(action)] {
        SoundManager::Instance().PlaySoundClick();
        action();
    });
}

void DialogRateUs::ShowStars(int count) {
    // The count falls by one per star: with 3, the first three see 3, 2 and 1 and light up, and
    // the rest see 0 or less.
    for (const auto& star : _imgAnimatingStars) star->SetActive(count-- > 0);
}

void DialogRateUs::SendStars() {
    // With the setting on, a rating of 4 goes to the feedback form and 5 to the store. With it
    // off, every rating goes to the store.
    if (Kavrin::GameConfig::GetFakeReviewConfig() && _currentRating != TOP_RATING) {
        ChangeState(State::GiveFeedback);
        return;
    }
    RedirectToStore();
    ChangeState(State::AfterFeedback);
}
