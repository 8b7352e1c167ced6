#pragma once

#include "core/singletons/component_singletons.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

/// Three overlays for a wait: a fade over everything, a spinner, and a full-screen progress bar.
class SceneAnimation : public ActiveComponentSingleton<SceneAnimation> {
public:
    /// The instance, made from the standard layout when no scene has placed one.
    static SceneAnimation& Overlays();

    /// `onInComplete` runs while the screen is covered.
    void DoSplashAnimation(const engine::Action& onInComplete);
    engine::Tween DoFadeIn();
    engine::Tween DoFadeOut();

    void ShowNormalLoading();
    void HideNormalLoading();

    void ShowFullScreenLoading();
    /// Unless forced, it lets the bar fill and then fades out.
    void HideFullScreenLoading(const engine::Action& onComplete, bool isForce);
    void DoFullScreenoHideAnimation(const engine::Action& onComplete);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Handle<engine::Graphic> _splashImage;
    engine::Handle<engine::Node> _normalLoading;
    engine::Handle<engine::Node> _normalLoadingIcon;
    engine::Handle<engine::CanvasGroup> _fullscreenLoading;
    engine::Handle<engine::Image> _loadingProgress;
    float _fadeDuration = 0.25f;
    float _fullscreenLoadingDuration = 2;
    engine::Tween _normalLoadingTween;
    engine::Tween _fullscreenLoadingTween;
};
