#pragma once

#include <array>
#include <string_view>

#include "screens/dialogs/base_dialog.h"
#include "screens/ui_fwd.h"

namespace Kavrin {
class TMPTextAnimation;
}

/// What the win and the lose dialog share: a full-screen backdrop, an animated title, a panel that waits
/// out of sight, a banner with two bursts of confetti, and the interstitial gate before every step.
class ResultDialog : public BaseDialog {
public:
    void Hide(bool animation) override;
    void Describe(engine::Fields& fields) override;

protected:
    /// Starts a reveal: the panel out of sight, the backdrop clear.
    void PrepareReveal();
    /// A sequence of the current reveal; it ends when the dialog hides or the next reveal starts.
    engine::Sequence NewSequence();
    engine::Tween FadeBackdropIn();
    /// Slides the panel in while the sky behind it closes over whatever the backdrop still lets through.
    engine::Tween ShowPanel();
    /// Opens the banner, then fires the two bursts 0.2 s apart.
    void AppendBanner(const engine::Sequence& sequence);

    /// Runs `next` once the interstitial gate is done, unless the reveal has ended meanwhile.
    void PassGate(std::string_view reason, bool showWaiting, engine::Action next);
    /// The same for a button that leaves the dialog; further taps are ignored while an ad is on its way.
    void Leave(std::string_view reason, bool showWaiting, engine::Action next);
    bool IsLeaving() const { return _leaving; }

    static void LiftInputBlocker();
    static void ShowHomeScreen();

    engine::Handle<Kavrin::TMPTextAnimation> titleAnimation;
    engine::Handle<engine::Node> banner;
    std::array<engine::Handle<engine::Particles>, 2> winParticle;

private:
    void EndReveal();

    engine::Handle<engine::Graphic> _darkAnim;
    /// Stays in place, so that the panel brings no edge of its own up the screen.
    engine::Handle<engine::Graphic> _sky;
    /// Lives as long as one reveal.
    std::unique_ptr<engine::Object> _reveal = std::make_unique<engine::Object>();
    bool _leaving = false;
};
