/*
 * Shows an in-scene ad in place of a picture for a few seconds and hides each swap behind a
 * two-part curtain. SetIsVisible arms the object, and OnUpdate waits until it is on screen and
 * then moves the state from None to WaitLoad, Showing and back to None. Enter restarts the shared
 * timer at every change of state. The swap itself runs as a callback within the curtain's
 * sequence, where OnHideImage and OnShowImage tell the listener what to do with the picture.
 */
#include "services/ads/in_game/ads_object_visibility_handler.h"

#include "core/log/game_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/screen.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "platform/ads/ad_placement.h"
#include "services/ads/in_game/gadsme_manager.h"

namespace {

using engine::tween::LocalMoveY;

// The curtain moves on y alone. To close, the first half goes from 260 to 165 and the second from
// 410 to -20.
constexpr engine::Vec2 FIRST_HALF_DEFAULT_POS{0, 165};
constexpr engine::Vec2 SECOND_HALF_DEFAULT_POS{0, -20};
constexpr engine::Vec2 FIRST_HALF_DEFAULT_HIDE_POS{0, 260};
constexpr engine::Vec2 SECOND_HALF_DEFAULT_HIDE_POS{0, 410};
constexpr float FIRST_HALF_SECONDS = 0.1f;
constexpr float SECOND_HALF_SECONDS = 0.3f;
constexpr float CLOSE_STAGGER = 0.025f;
constexpr float OPEN_STAGGER = 0.175f;
constexpr float CLOSED_SECONDS = 1;

constexpr double LOAD_SECONDS = 1;
// Counted from the start of Showing, so the closing of the curtain and its closed second are part
// of these six.
constexpr double SHOW_SECONDS = 6;

}  // namespace

REGISTER_COMPONENT(AdsObjectVisibilityHandler);

void AdsObjectVisibilityHandler::Describe(engine::Fields& fields) {
    fields("_gadsmePlacement", _gadsmePlacement)("_gadsmeObjects", _gadsmeObjects)("_objectLock",
                                                                                   _objectLock);
    fields("_curtainFirstHalf", _curtainFirstHalf)("_curtainSecondHalf", _curtainSecondHalf);
}

platform::AdPlacement* AdsObjectVisibilityHandler::GadsmePlacement() const {
    return _gadsmePlacement.Get();
}

void AdsObjectVisibilityHandler::SetIsVisible(bool armed) {
    // Arming works only between cycles. A call during WaitLoad or Showing leaves the object
    // unarmed and the running cycle untouched.
    WillBeUpdated = armed && _adsState == AdsState::None;
    if (!WillBeUpdated) return;
    SetVisibleCurtain(false);
    // OnUpdate reacts only to a change from unseen to seen, so an object already known to be on
    // screen has to start here.
    if (_isVisible) Enter(AdsState::WaitLoad);
}

void AdsObjectVisibilityHandler::SetVisibleCurtain(bool visible) const {
    if (_objectLock) _objectLock->SetActive(visible);
}

void AdsObjectVisibilityHandler::SetVisibleGadsme(bool visible) const {
    // Showing also requires that ads are on, while hiding works regardless.
    if (_gadsmeObjects) _gadsmeObjects->SetActive(visible && GadsmeManager::AdsAreOn());
}

bool AdsObjectVisibilityHandler::CheckVisibility() const {
    const engine::Rect rect = GetNode().WorldRect();
    const engine::Vec2 screen = engine::Screen().Size();
    // One corner on the screen is enough, and the edges count as inside: on a screen 1080 wide, a
    // corner at x = 1080 still passes.
    return std::ranges::any_of(
        std::array<engine::Vec2, 4>{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, [&](engine::Vec2 corner) {
            const engine::Vec2 pixel = engine::WorldToScreen(rect.At(corner));
            return pixel.x >= 0 && pixel.x <= screen.x && pixel.y >= 0 && pixel.y <= screen.y;
        });
}

void AdsObjectVisibilityHandler::OnBecameVisibleUI() {
    // Set even when ads are off, so that OnUpdate does not call this again on every frame.
    _isVisible = true;
    if (!GadsmeManager::AdsAreOn()) return;
    GameLog::LogI("[gads] OnBecameVisible:" + GetNode().Name());
    if (WillBeUpdated) Enter(AdsState::WaitLoad);
}

void AdsObjectVisibilityHandler::OnUpdate() {
    _curTimeCounting += engine::Time().delta;
    if (_adsState == AdsState::WaitLoad && _curTimeCounting > LOAD_SECONDS) {
        Enter(AdsState::Showing);
    } else if (_adsState == AdsState::Showing && _curTimeCounting >= SHOW_SECONDS) {
        HideAds(true);
    } else if (_adsState == AdsState::None && WillBeUpdated) {
        // Visibility is polled only while the object is armed and idle, so scrolling it off the
        // screen does not cut a running cycle short.
        if (!CheckVisibility()) {
            OnBecameInvisibleUI();
        } else if (!_isVisible) {
            OnBecameVisibleUI();
        }
    }
}

void AdsObjectVisibilityHandler::Enter(AdsState state) {
    _adsState = state;
    _curTimeCounting = 0;
    GameLog::LogI(engine::Format("[gads] State:{0}", state));

    if (state == AdsState::WaitLoad) {
        // One arming pays for one cycle. Clearing `_isVisible` as well makes the next arming wait
        // until OnUpdate has found the object on screen again.
        WillBeUpdated = false;
        _isVisible = false;
        SetVisibleGadsme(true);
    } else if (state == AdsState::Showing) {
        // Both halves are placed in their open position before the curtain is activated; otherwise
        // it could appear where the last run left it.
        if (_curtainFirstHalf) _curtainFirstHalf->SetAnchoredPosition(FIRST_HALF_DEFAULT_HIDE_POS);
        if (_curtainSecondHalf) _curtainSecondHalf->SetAnchoredPosition(SECOND_HALF_DEFAULT_HIDE_POS);
        SetVisibleCurtain(true);
        PlayCurtain(true, [this] { SwapPictureForAd(true); });
    }
}

void AdsObjectVisibilityHandler::HideAds(bool closeCurtainFirst) {
    GameLog::LogI("[gads] hide ads");
    // The state changes before the curtain plays, so the next OnUpdate does not find Showing with
    // its time used up and hide the ad a second time.
    Enter(AdsState::None);
    PlayCurtain(closeCurtainFirst, [this] {
        SetVisibleGadsme(false);
        SwapPictureForAd(false);
    });
    // Runs at the end of the sequence, after the opening moves, and drops an arming still waiting
    // at that moment.
    _curtain.AppendCallback([this] { WillBeUpdated = false; });
}

// The slot lies over the picture, so an ad that is still loading must be kept unseen.
void AdsObjectVisibilityHandler::SwapPictureForAd(bool adShows) const {
    if (_gadsmeObjects) _gadsmeObjects->GetOrAdd<engine::CanvasGroup>().SetAlpha(adShows ? 1 : 0);
    // An unset action is skipped.
    if (const engine::Action& notify = adShows ? OnHideImage : OnShowImage) notify();
}

// Plays the optional closing, then the callback, a pause of one second and the opening. When
// closing, the first half moves from 0 to 0.1 s and the second from 0.025 to 0.325 s.
void AdsObjectVisibilityHandler::PlayCurtain(bool closeFirst, engine::Action behindCurtain) {
    // Ends an earlier run, so that two sequences never pull the same halves in different
    // directions.
    _curtain.Kill();
    _curtain = engine::Sequence(*this);
    // With either half missing nothing moves, but the callback still runs, so the ad and the
    // picture are swapped without a curtain.
    const bool hasCurtain = _curtainFirstHalf && _curtainSecondHalf;
    if (hasCurtain && closeFirst) {
        _curtain.Append(LocalMoveY(*_curtainFirstHalf, FIRST_HALF_DEFAULT_POS.y, FIRST_HALF_SECONDS))
            .Insert(CLOSE_STAGGER,
                    LocalMoveY(*_curtainSecondHalf, SECOND_HALF_DEFAULT_POS.y, SECOND_HALF_SECONDS));
    }
    _curtain.AppendCallback(std::move(behindCurtain)).AppendInterval(CLOSED_SECONDS);
    if (hasCurtain) {
        // Read before the opening moves are added, as they are timed from here. The second half
        // leaves first and takes 0.3 s; the first half follows 0.175 s later and is done at 0.275
        // s.
        const float opening = _curtain.Duration();
        _curtain.Append(LocalMoveY(*_curtainSecondHalf, SECOND_HALF_DEFAULT_HIDE_POS.y, SECOND_HALF_SECONDS))
            .Insert(opening + OPEN_STAGGER,
                    LocalMoveY(*_curtainFirstHalf, FIRST_HALF_DEFAULT_HIDE_POS.y, FIRST_HALF_SECONDS));
    }
}
