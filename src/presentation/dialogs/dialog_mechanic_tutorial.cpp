/*
 * Presents a demonstration clip for one mechanic and reports to analytics when it is shown and how
 * it is answered. Show comes first and parks the frame one screen height up; ShowTutMechanic then
 * picks the panel, starts its clip and brings the frame in once the clip is ready or the wait has
 * run out. Both buttons go through Answer, which runs the caller's callback and closes the dialog.
 */
#include "presentation/dialogs/dialog_mechanic_tutorial.h"

#include "core/audio/sound_manager.h"
#include "core/text/text_direction.h"
#include "data/records/profile_fields.h"
#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "engine/tween/clip_player.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using namespace engine;
using Kavrin::TutorialMechanicFlags;

namespace {

// A row's position also picks the panel and the text in the dialog's arrays, so rows and layout
// must change together.
struct Mechanic {
    TutorialMechanicFlags flag;
    std::string_view name;
};

// In the order of the panels.
constexpr std::array<Mechanic, 3> MECHANICS{{
    {TutorialMechanicFlags::IsTutBlock, "block"},
    {TutorialMechanicFlags::IsTutGem, "gem"},
    {TutorialMechanicFlags::IsTutIce, "ice"},
}};
constexpr std::string_view DEMO_CLIP = "demo";
constexpr float LONGEST_WAIT = 4;
constexpr float LATEST_DIM = 1;
constexpr float DIM_SECONDS = 0.5f;
constexpr float EXTRA_EXIT = -300;

struct Pending {
    bool isWaitingToShow = false;
};

void Report(std::string_view eventName, TutorialMechanicFlags flags) {
    const std::string name(DialogMechanicTutorial::GetNameTracking(flags));
    FirebaseAnalyticsController::LogEventParams(eventName, {{"name", name}});
}

}  // namespace

REGISTER_COMPONENT(DialogMechanicTutorial);

void DialogMechanicTutorial::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    fields("btnClose", _btnClose)("btnContinue", _btnContinue);
    fields("tutsMechanic", _tutsMechanic)("tutsText", _tutsText);
}

bool& DialogMechanicTutorial::IsWaitingToShow() {
    return Global<Pending>().isWaitingToShow;
}

std::string_view DialogMechanicTutorial::GetNameTracking(TutorialMechanicFlags flags) {
    const auto* mechanic = std::ranges::find(MECHANICS, flags, &Mechanic::flag);
    return mechanic == MECHANICS.end() ? "none" : mechanic->name;
}

void DialogMechanicTutorial::OnCreate() {
    OffsetMoveOutY = EXTRA_EXIT;
    _btnClose->OnClick.Connect(*this, [this] { Answer(TrackingDefines::TUTORIAL_MECHANIC_CLOSE); });
    _btnContinue->OnClick.Connect(*this, [this] { Answer(TrackingDefines::TUTORIAL_MECHANIC_CONTINUE); });
}

void DialogMechanicTutorial::Show(bool /*animation*/) {
    SoundManager::Instance().Play(SoundManager::SOUND_POPUP_SHOW);
    // Tweens still running on the frame or the group would overwrite the state set here.
    tween::Kill(*contentFrame);
    tween::Kill(*canvasGroup);
    contentFrame->SetAnchoredPosition({contentFrame->AnchoredPosition().x, GetScreenHeight()});
    // Shown without the base animation, because EnterIE brings the frame in later.
    BaseDialog::Show(false);
}

void DialogMechanicTutorial::ShowTutMechanic(TutorialMechanicFlags flags) {
    _tutorialMechanicFlags = flags;
    // Rearmed for each showing, or Dim would do nothing the second time.
    _isShowFade = false;
    Report(TrackingDefines::TUTORIAL_MECHANIC_SHOW, flags);
    for (size_t index = 0; index < MECHANICS.size(); ++index) {
        const bool shown = MECHANICS[index].flag == flags;
        _tutsMechanic[index]->GetNode().SetActive(shown);
        AlignForLanguage(*_tutsText[index]);
        if (shown) _curTutsVideo = _tutsMechanic[index];
    }
    PlayVideo();
    // Bounds the wait for the dark panel: a clip ready sooner dims it through EnterIE, a slower
    // one leaves it to this timer.
    tween::Delay(*this, LATEST_DIM, [this] { Dim(); });
    StartRoutine(EnterIE());
}

void DialogMechanicTutorial::PlayVideo() {
    if (_curTutsVideo) _curTutsVideo->Play(DEMO_CLIP, true);
}

// Waits for the clip so that the frame does not arrive with an empty picture. After about four
// seconds it goes on regardless, so a clip that never gets ready cannot keep the dialog away.
Routine DialogMechanicTutorial::EnterIE() {
    const auto isPrepared = [this] { return _curTutsVideo && _curTutsVideo->IsPrepared(DEMO_CLIP); };
    for (float waited = 0; !isPrepared() && waited <= LONGEST_WAIT; waited += Time().delta) {
        co_await NextFrame();
    }
    // The game behind is drawn first.
    co_await WaitFrames(2);
    Dim();
    ShowContenFrame();
}

// Reached from both the timer and EnterIE. The exchange lets only the first call start the fade,
// so the second does not restart it.
void DialogMechanicTutorial::Dim() {
    if (!std::exchange(_isShowFade, true) && darkPanel) tween::Fade(*darkPanel, baseAlpha, DIM_SECONDS);
}

void DialogMechanicTutorial::Answer(std::string_view eventName) {
    if (!IsShowed()) return;
    Report(eventName, _tutorialMechanicFlags);
    SoundManager::Instance().PlaySoundClick();
    // Emptied before it runs, so it cannot run twice. It runs ahead of the next two steps: code
    // inside it still finds IsWaitingToShow unchanged and the dialog not yet told to hide.
    if (const Action callback = std::exchange(OnHideCallBack, {})) callback();
    IsWaitingToShow() = false;
    Hide(true);
}
