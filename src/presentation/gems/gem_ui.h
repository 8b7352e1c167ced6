#pragma once

#include "engine/assets/picture.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "presentation/common/engine_fwd.h"

/// A gem of the set being played, with a count, a tick and a sparkle; a layout gives the parts that it needs.
/// The Image on its own node shows the gem, or in the top bar the slot's background under `gemImage`.
class GemUI : public engine::Component {
public:
    engine::Handle<engine::Label> gemAmount;
    engine::Handle<engine::Image> gemImage;
    /// The picture that it shows in the top bar.
    int typeSuffix = -1;

    void SetGemAmount(int amount);
    void SetAmountVisible(bool visible);
    /// An index past the end of the set wraps round.
    void SetGemSprite(int index, bool withSparkle);
    void SetGemSprite(engine::Color sparkleColor, int index, bool withSparkle);
    void SetTopBarGem(int index);
    /// Dims the gem and shows the tick in place of the count.
    void SetDone(bool done);
    void SetEmptyGem();
    void SetType(int type) { typeSuffix = type; }
    void PlayParticle();

    void Describe(engine::Fields& fields) override;

private:
    void SetOwnPicture(const engine::Picture& picture);

    engine::Handle<engine::Particles> _blinkPar;
    engine::Handle<engine::Node> _tickDone;
    engine::Picture _emptyGem;
};
