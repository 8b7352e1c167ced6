/*
 * Runs the three loading overlays with tweens. The splash fades in, calls back and fades out by
 * itself, while the spinner and the full-screen bar are shown and hidden by separate calls. The
 * bar follows a timer, not real loading progress, and its hiding waits for that timer unless
 * forced.
 */
#include "core/scenes/scene_animation.h"

#include "core/resources/resource_manager.h"
#include "core/utils/utils.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr float TURN_SECONDS = 10;

}  // namespace

REGISTER_COMPONENT(SceneAnimation);

void SceneAnimation::Describe(engine::Fields& fields) {
    fields("_splashImage", _splashImage)("_fadeDuration", _fadeDuration);
    fields("_normalLoading", _normalLoading)("_normalLoadingIcon", _normalLoadingIcon);
    fields("_fullscreenLoading", _fullscreenLoading)("_loadingProgress", _loadingProgress);
    fields("_fullscreenLoadingDuration", _fullscreenLoadingDuration);
}

SceneAnimation& SceneAnimation::Overlays() {
    // The layout is loaded only when no instance exists, so a scene's own overlays take
    // precedence.
    if (!Existing()) ResourceManager::Instance().LoadPrefab("core/loading_overlays");
    return Instance();
}

void SceneAnimation::OnCreate() {
    ComponentSingleton::OnCreate();
    // Overlays may be left visible in the layout; these two are switched off before use, each if
    // it is set.
    if (_splashImage) _splashImage->GetNode().SetActive(false);
    if (_normalLoading) _normalLoading->SetActive(false);
}

void SceneAnimation::DoSplashAnimation(const engine::Action& onInComplete) {
    GameLog::LogI("[SceneAnimation] Do splash animation");
    _splashImage->SetAlpha(0);
    _splashImage->GetNode().SetAsLastSibling();
    _splashImage->GetNode().SetActive(true);
    // The callback is captured by value, as the caller's reference may be gone when the fade ends.
    // With the default 0.25 seconds it runs at about 0.25, and the image is switched off at about
    // 0.5.
    DoFadeIn().OnComplete([this, onInComplete] {
        if (onInComplete) onInComplete();
        DoFadeOut().OnComplete([this] { _splashImage->GetNode().SetActive(false); });
    });
}

engine::Tween SceneAnimation::DoFadeIn() {
    return engine::tween::Fade(*_splashImage, 1, _fadeDuration).Link(*this);
}

engine::Tween SceneAnimation::DoFadeOut() {
    return engine::tween::Fade(*_splashImage, 0, _fadeDuration).Link(*this);
}

void SceneAnimation::ShowNormalLoading() {
    if (!_normalLoading) return;
    GameLog::LogI("[SceneAnimation] Show normal loading");
    _normalLoading->SetActive(true);
    // Stops the turn from an earlier call, so that two tweens never rotate the icon together.
    _normalLoadingTween.Kill();
    // Loops without end, one turn in ten seconds, until HideNormalLoading kills it.
    _normalLoadingTween =
        engine::tween::Rotate(*_normalLoadingIcon, -360, TURN_SECONDS).SetRelative().SetLoops(-1);
}

void SceneAnimation::HideNormalLoading() {
    if (!_normalLoading) return;
    GameLog::LogI("[SceneAnimation] Hide normal loading");
    _normalLoading->SetActive(false);
    _normalLoadingTween.Kill();
}

void SceneAnimation::ShowFullScreenLoading() {
    _loadingProgress->SetFillAmount(0);
    _fullscreenLoading->SetAlpha(1);
    _fullscreenLoading->GetNode().SetActive(true);
    _fullscreenLoadingTween = Utils::UpdateValue(
        *this, _fullscreenLoadingDuration, [this](float value) { _loadingProgress->SetFillAmount(value); });
}

void SceneAnimation::HideFullScreenLoading(const engine::Action& onComplete, bool isForce) {
    if (isForce) {
        // Stops the bar first; the node is then off before the callback runs, all within this
        // call.
        _fullscreenLoadingTween.Kill();
        _fullscreenLoading->GetNode().SetActive(false);
        if (onComplete) onComplete();
    } else if (_fullscreenLoadingTween.IsPlaying()) {
        // The fade starts when the bar is full. With the default 2 seconds, a hide asked for 0.5
        // seconds after the show waits 1.5 more, fades for 2, and calls back about 4 seconds after
        // the show.
        _fullscreenLoadingTween.OnComplete([this, onComplete] { DoFullScreenoHideAnimation(onComplete); });
    } else {
        DoFullScreenoHideAnimation(onComplete);
    }
}

void SceneAnimation::DoFullScreenoHideAnimation(const engine::Action& onComplete) {
    const auto fade = [this](float value) { _fullscreenLoading->SetAlpha(1 - value); };
    Utils::UpdateValue(*this, _fullscreenLoadingDuration, fade).OnComplete([this, onComplete] {
        // Switched off before the callback, so a callback that shows the overlay again is not
        // undone.
        _fullscreenLoading->GetNode().SetActive(false);
        if (onComplete) onComplete();
    });
}
