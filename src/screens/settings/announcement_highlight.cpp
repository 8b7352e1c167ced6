/*
 * Shows a notice with pulsing glows while the profile says it is due. Refresh switches the nodes;
 * enabling this component starts the endless pulse and disabling it kills the pulse. Dismiss
 * stores the new state first, then fades everything out and switches the nodes off.
 */
#include "screens/settings/announcement_highlight.h"

#include "data/records/user_profile_data.h"
#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(AnnouncementHighlight);

namespace {

constexpr float PULSE_SECONDS = 1.25f;
constexpr float FADE_SECONDS = 0.35f;

}  // namespace

bool AnnouncementHighlight::IsDue() {
    const auto& profile = Kavrin::UserProfileData::Ins();
    return profile.CanShowPopupAnnouncement && !profile.ShowedAchievementLeaderboardAnnouncement;
}

void AnnouncementHighlight::Describe(engine::Fields& fields) {
    fields("_glows", _glows);
}

void AnnouncementHighlight::Refresh() {
    SetShown(IsDue());
}

void AnnouncementHighlight::OnEnable() {
    for (const auto& glow : _glows) {
        // A killed pulse or a fade leaves the glow at some other alpha, so each start sets it
        // anew.
        glow->SetAlpha(1);
        // Minus one repeats without end; with Yoyo the glow goes out in 1.25 s and comes back in
        // another 1.25 s.
        tween::Fade(*glow, 0, PULSE_SECONDS).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void AnnouncementHighlight::Dismiss() {
    auto& profile = Kavrin::UserProfileData::Ins();
    profile.CanShowPopupAnnouncement = false;
    profile.ShowedAchievementLeaderboardAnnouncement = true;
    profile.Save();

    // The endless pulse would otherwise go on writing the same alpha as the fade below.
    StopPulsing();
    for (const auto& glow : _glows) tween::Fade(*glow, 0, FADE_SECONDS);
    tween::Fade(GetNode().GetOrAdd<engine::CanvasGroup>(), 0, FADE_SECONDS).OnComplete([this] {
        SetShown(false);
    });
}

void AnnouncementHighlight::StopPulsing() {
    for (const auto& glow : _glows) {
        if (glow) tween::Kill(*glow);
    }
}

void AnnouncementHighlight::SetShown(bool shown) {
    for (const auto& glow : _glows) glow->GetNode().SetActive(shown);
    GetNode().SetActive(shown);
}
