#pragma once

#include "screens/dialogs/base_dialog.h"

namespace PlayableAds::Tutorial {

/// Tells someone who started a stage on its own that it is over, and offers the game or another round.
class ClosingCard : public BaseDialog {
public:
    /// Above the loaded scene, unless one is there already.
    static void Open(engine::Action onPlay, engine::Action onAgain);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Button> _btnPlay;
    engine::Handle<engine::Button> _btnAgain;
};

}  // namespace PlayableAds::Tutorial
