/*
 * Shows the invitation only while the profile allows it, and turns each answer into profile flags,
 * an analytics event and a closed dialog. Both kinds of button end in Answer, which lets one click
 * through per opening, and Hide then tells the listeners.
 */
#include "screens/offers/dialog_facebook_group.h"

#include "core/audio/sound_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "screens/offers/external_links.h"
#include "services/analytics/firebase_analytics_controller.h"

using Kavrin::UserProfileData;

REGISTER_COMPONENT(DialogFacebookGroup);

namespace {

struct GroupDialogEvents {
    engine::Signal<> hidden;
};

}  // namespace

// The signal is global rather than a member, so listeners can connect without having the dialog.
engine::Signal<>& DialogFacebookGroup::OnHide() {
    return engine::Global<GroupDialogEvents>().hidden;
}

void DialogFacebookGroup::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnJoinFB", _btnJoinFB)("_btnClose", _btnClose);
}

void DialogFacebookGroup::Init() {
    _btnJoinFB->OnClick.Connect(*this, [this] { Answer(true); });
    for (const auto& close : _btnClose) close->OnClick.Connect(*this, [this] { Answer(false); });
    BaseDialog::Init();
}

void DialogFacebookGroup::Show(bool animation) {
    const auto& profile = UserProfileData::Ins();
    if (profile.hideJoinFBPermanently || profile.hideJoinFBUntilNextDay || profile.unlockJourneyShowed)
        return;
    // Analytics count both offers under the rating dialog's name.
    FirebaseAnalyticsController::LogEvent("popuprate_show");
    BaseDialog::Show(animation);
}

void DialogFacebookGroup::Hide(bool animation) {
    // Any closing counts, not just a refusal, so the invitation rests even after a join.
    UserProfileData::Ins().hideJoinFBUntilNextDay = true;
    OnHide()();
    BaseDialog::Hide(animation);
}

void DialogFacebookGroup::Answer(bool join) {
    SoundManager::Instance().PlaySoundClick();
    // The exchange sets the flag and returns its old value: the first click gets false and goes
    // on, a second one gets true and stops here.
    if (std::exchange(_isOpenUrl, true)) return;
    if (join) {
        auto& profile = UserProfileData::Ins();
        profile.hideJoinFBPermanently = true;
        ExternalLinks::Open(ExternalLinks::GroupPage());
        FirebaseAnalyticsController::LogEvent("popupjoinfb_click");
        profile.isSkipNextIntersAds = true;
    }
    Hide(true);
}
