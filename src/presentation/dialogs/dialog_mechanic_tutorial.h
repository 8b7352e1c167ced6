#pragma once

#include <array>
#include <string_view>

#include "presentation/common/engine_fwd.h"
#include "screens/dialogs/base_dialog.h"

namespace Kavrin {
enum class TutorialMechanicFlags;
}

/// Explains wood, gems or ice with a short demonstration before a level that has them.
class DialogMechanicTutorial : public BaseDialog {
public:
    /// Set by whoever is about to open it; only its buttons clear it.
    static bool& IsWaitingToShow();
    /// "block", "gem", "ice" or "none".
    static std::string_view GetNameTracking(Kavrin::TutorialMechanicFlags flags);

    /// Run once, when a button closes it.
    engine::Action OnHideCallBack;

    /// Leaves the frame out of sight until ShowTutMechanic.
    void Show(bool animation) override;
    void ShowTutMechanic(Kavrin::TutorialMechanicFlags flags);
    void PlayVideo();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    engine::Routine EnterIE();
    void Dim();
    void Answer(std::string_view eventName);

    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Button> _btnContinue;
    /// Wood, gem and ice: each panel's node plays the clip "demo".
    std::array<engine::Handle<engine::ClipPlayer>, 3> _tutsMechanic;
    std::array<engine::Handle<engine::Label>, 3> _tutsText;
    engine::Handle<engine::ClipPlayer> _curTutsVideo;
    Kavrin::TutorialMechanicFlags _tutorialMechanicFlags{};
    bool _isShowFade = false;
};
