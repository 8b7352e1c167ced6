#pragma once

#include "data/types/game_mode.h"
#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "screens/dialogs/base_dialog.h"

class MultiImageTitle;
struct LevelData;

/// Shows a badge that was just won. A tap sends it flying to its node.
class DialogCollectBadge : public BaseDialog {
public:
    /// Where in the world the badge is shown, and its flight begins.
    static engine::Vec2 BadgeStartPosition();

    /// For the badge of a journey level, which may be null.
    void ManualSetup(const LevelData* level);
    /// For the event's latest badge.
    void SetupBadgeEvent();
    /// Puts the badge back for the next time.
    void HideBadge();
    /// The same, and brings the badge's node to the middle of the journey map.
    void ResetBadgePosition();

    void Show(bool animation) override;
    void Hide(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

    /// Runs once.
    engine::Signal<> OnHide;

private:
    void SetBadge(const engine::Picture& picture);
    void PlayEntrance();
    void OnTap();
    void Release();

    engine::Handle<engine::Button> _tapArea;
    engine::Handle<engine::Image> _badgeToCollect;
    engine::Handle<engine::Image> _badgeShadow;
    /// Squashed by the tap.
    engine::Handle<engine::Node> _parentPivot;
    /// Everything behind the badge.
    engine::Handle<engine::CanvasGroup> _backdrop;
    /// The texts, and the group that fades them together.
    engine::Handle<MultiImageTitle> _multiImageText;
    engine::Handle<engine::CanvasGroup> _title;

    GamePlay _gamePlay = GamePlay::Journey;
    engine::Sequence _seq;
};
