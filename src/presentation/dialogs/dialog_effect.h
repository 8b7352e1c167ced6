#pragma once

#include <string>
#include <string_view>

#include "presentation/common/engine_fwd.h"
#include "screens/dialogs/base_dialog.h"

/// The banner that praises a move or announces a stage. It takes no taps, and a new one replaces the last.
class DialogEffect : public BaseDialog {
public:
    /// Whether that praise has been shown since ClearShowed.
    static bool IsShowedTitle(std::string_view term);
    static void ClearShowed();

    /// The sounds by index: nice one, well spotted, line cleared, stage cleared, new stage.
    void SetTitle(const std::string& term, bool withSound, int soundIndex);
    void PlayAnim(const std::string& text, bool withSound, int soundIndex);
    void PlayClearStageAnim(const std::string& text, bool withSound, int soundIndex);

    void Init() override {}
    void Describe(engine::Fields& fields) override;

private:
    struct Banner {
        engine::Handle<engine::CanvasGroup> group;
        engine::Handle<engine::Label> text;
        engine::Handle<engine::ClipPlayer> flower;
        /// The flower's clips: it plays the one and then loops the other.
        std::string start;
        std::string idle;

        void Describe(engine::Fields& fields);
    };

    void Play(const Banner& banner, const std::string& text, bool withSound, int soundIndex);

    Banner _praise;
    Banner _stage;
    engine::Tween _exit;
};
