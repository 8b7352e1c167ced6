#pragma once

#include <vector>

#include "playable/tutorial/tessaly_tutorial_service.h"

class DialogCommon;

namespace PlayableAds::Tutorial {

/// The root of the tutorial scene: shows one stage at a time and owns the scene's dialog.
class PlayableController : public MonoSingleton<PlayableController> {
public:
    /// Hides every stage.
    void initComponent();
    void showStageGame(StageGame stage);

    DialogCommon& GetDialogComment() const;
    /// Until its exit has ended.
    bool IsShowingDialogCommon() const;

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    /// The board and the interface of each stage.
    std::vector<engine::Handle<engine::Node>> _gamePlay;
    std::vector<engine::Handle<engine::Node>> _gameUI;
    engine::Handle<DialogCommon> _dialogCommon;
};

}  // namespace PlayableAds::Tutorial
