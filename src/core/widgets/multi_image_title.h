#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"

/// A title of several pictures or labels, under the CanvasGroup on its own node.
class MultiImageTitle : public engine::Component {
public:
    std::vector<engine::Handle<engine::Graphic>> loseTitle;

    /// Makes every piece small and clear, ready to come in.
    void SetupTitle();
    /// Pops the pieces in one after another.
    engine::Tween ScaleContinuouslyTitle();
    /// These two fade the pieces in and out from the moment of the call. The sequence they answer is
    /// empty, so placing it later in another does not hold the fades back.
    engine::Tween ShowTitle() { return FadePieces(1); }
    engine::Tween FadeOneTitle() { return FadePieces(0); }
    /// Fades the whole group out.
    engine::Tween FadeTitle();

    void Describe(engine::Fields& fields) override;

private:
    engine::Tween FadePieces(float alpha);
};
