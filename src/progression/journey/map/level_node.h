#pragma once

#include <string_view>

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

class FillLevelAnimation;
class LevelAdSlot;
struct JourneyLevelIndicatorSpritesSet;
struct LevelData;

/// What the nodes of the journey map and of the event strip have in common: a marker or badge slot, the
/// link to the next node and, on every second one, a picture that may carry an in-game ad.
class LevelNode : public engine::Component {
public:
    enum class Look { Ahead, Current, Won };

    /// From 0.
    int Index() const { return _index; }
    /// Null on a map that shows no levels.
    const LevelData* Level() const { return _levelData; }
    bool HasBadge() const;
    bool HasPicture() const { return _index % 2 == 1; }
    engine::Vec2 BadgePosition() const;
    /// Where the remaining time is shown while this is the level to play.
    engine::Node& MarkerTimeRemain() const { return *_markerTimeRemain; }

    void SetPicture(const engine::Picture& picture) { _imgLevel->SetPicture(picture); }
    void SetDecor(const engine::Picture& picture) { _decor->SetPicture(picture); }
    void HideLine();
    /// Does nothing: all nodes stand at the height that their template gives them.
    void SetPositionY(float /*y*/) {}

    // The link, and the marker or slot of the level to play: set at once, or filled over time.
    void SetLineFill(float amount);
    void SetCurrentFill(float amount);
    engine::Tween DOFillLine();
    engine::Tween DOFillLine(float duration);
    engine::Tween DOFillLevel();
    engine::Tween DOFillBadge();
    engine::Tween DOFillCurrent() { return HasBadge() ? DOFillBadge() : DOFillLevel(); }

    // Nodes share a picture in pairs; these two do nothing on the one that does not carry it.
    void UpdateAdSlot(int indexToPlay);
    void ArmAdSlot();

    void Describe(engine::Fields& fields) override;

protected:
    /// `level` is null on a map that shows no levels. `strip` goes into the ad slot's name.
    void Assign(int index, const LevelData* level, std::string_view strip);
    void SetLevelText();
    void SetLevelIndicatorSprites(const JourneyLevelIndicatorSpritesSet& sprites);
    void Show(Look look);

    engine::Handle<engine::Label> _txtLevel;
    engine::Handle<engine::Image> _lineProgress;

private:
    engine::Handle<engine::Image> _levelIndicator;
    engine::Handle<engine::Image> _imgCurrentLevel;
    engine::Handle<engine::Image> _imgCompletedLevel;
    engine::Handle<engine::Image> _imgBadgeSlot;
    engine::Handle<engine::Image> _imgCurrentBadgeIndicator;
    engine::Handle<engine::Image> _imgBadge;
    engine::Handle<engine::Node> _imgMask;
    engine::Handle<engine::Image> _imgLevel;
    engine::Handle<engine::Image> _decor;
    engine::Handle<FillLevelAnimation> _fillLevelAnim;
    engine::Handle<engine::Node> _markerTimeRemain;
    engine::Handle<LevelAdSlot> _adSlot;
    engine::Color _numberColor;
    engine::Color _numberColorWon;

    int _index = 0;
    const LevelData* _levelData = nullptr;
};
