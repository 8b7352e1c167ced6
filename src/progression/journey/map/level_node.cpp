/*
 * Draws one node of a level strip from its index, its level data and a look. Assign must come
 * first, since the badge and picture checks that the other methods branch on read what it stores.
 * Show then switches the parts on or off, the fill methods set or animate the link and the marker,
 * and the ad slot is touched only on nodes that carry a picture.
 */
#include "progression/journey/map/level_node.h"

#include "data/content/journey_asset.h"
#include "data/content/level_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "progression/journey/map/fill_level_animation.h"
#include "progression/journey/map/level_ad_slot.h"

namespace {

// Only the end value is given, so the fill runs from whatever amount the image has. An image
// already at 1 shows no movement, which is why it has to be emptied through SetCurrentFill first.
engine::Tween FillUp(engine::Image& image) {
    constexpr float SECONDS = 0.3f;
    return engine::tween::Fill(image, 1, SECONDS).SetEase(engine::Ease::Linear);
}

}  // namespace

void LevelNode::Describe(engine::Fields& fields) {
    fields("objLevelIndicator", _levelIndicator)("txtLevel", _txtLevel)("lineProgress", _lineProgress);
    fields("imgCurrentLevel", _imgCurrentLevel)("imgCompletedLevel", _imgCompletedLevel);
    fields("imgBadgeSlot", _imgBadgeSlot)("imgCurrentBadgeIndicator", _imgCurrentBadgeIndicator);
    fields("imgBadge", _imgBadge)("imgMask", _imgMask)("imgLevel", _imgLevel)("decor", _decor);
    fields("_fillLevelAnim", _fillLevelAnim)("MarkerTimeRemain", _markerTimeRemain);
    fields("_adSlot", _adSlot)("_numberColor", _numberColor)("_numberColorWon", _numberColorWon);
}

// The index and level are stored before anything else because SetLevelText, HasPicture and
// HasBadge read them. Index 3 gives the text "4", a picture (3 % 2 is 1) and an ad slot named for
// level 4.
void LevelNode::Assign(int index, const LevelData* level, std::string_view strip) {
    _index = index;
    _levelData = level;
    SetLevelText();
    _imgMask->SetActive(HasPicture());
    if (HasBadge()) {
        _imgBadge->SetPicture(level->badgeEmpty);
        _imgBadgeSlot->SetPicture(level->badgeSlot);
        _imgCurrentBadgeIndicator->SetPicture(level->badgeFill);
    }
    if (HasPicture()) _adSlot->SetName(strip, index + 1);
    Show(Look::Ahead);
}

void LevelNode::SetLevelText() {
    _txtLevel->SetText(std::to_string(_index + 1));
}

bool LevelNode::HasBadge() const {
    return _levelData && _levelData->hasBadge;
}

engine::Vec2 LevelNode::BadgePosition() const {
    return _imgBadge->GetNode().Position();
}

// The normal marker alone decides for all three, so a set that brings it has to bring the other
// two as well.
void LevelNode::SetLevelIndicatorSprites(const JourneyLevelIndicatorSpritesSet& sprites) {
    // Art that brings no markers keeps the template's.
    if (!sprites.sprLevelNormal) return;
    _levelIndicator->SetPicture(sprites.sprLevelNormal);
    _imgCurrentLevel->SetPicture(sprites.sprLevelCurrent);
    _imgCompletedLevel->SetPicture(sprites.sprLevelCompleted);
}

// Without a badge the plain marker stays on in every look, and the current or completed image is
// added to it. With one, the slot shows until the level is won, then the badge replaces both slot
// and number.
void LevelNode::Show(Look look) {
    const bool badge = HasBadge();
    const bool won = look == Look::Won;
    _levelIndicator->GetNode().SetActive(!badge);
    _imgCurrentLevel->GetNode().SetActive(!badge && look == Look::Current);
    _imgCompletedLevel->GetNode().SetActive(!badge && won);
    _imgBadgeSlot->GetNode().SetActive(badge && !won);
    _imgCurrentBadgeIndicator->GetNode().SetActive(badge && look == Look::Current);
    _imgBadge->GetNode().SetActive(badge && won);
    _txtLevel->GetNode().SetActive(!(badge && won));
    _txtLevel->SetColor(won ? _numberColorWon : _numberColor);
}

void LevelNode::HideLine() {
    _lineProgress->GetNode().SetActive(false);
}

void LevelNode::SetLineFill(float amount) {
    _fillLevelAnim->SetFillAmount(amount);
}

// Picks the same image that DOFillCurrent animates, so emptying here and filling there stay in
// step.
void LevelNode::SetCurrentFill(float amount) {
    (HasBadge() ? _imgCurrentBadgeIndicator : _imgCurrentLevel)->SetFillAmount(amount);
}

engine::Tween LevelNode::DOFillLine() {
    return _fillLevelAnim->PlayAnimFillLevel();
}

engine::Tween LevelNode::DOFillLine(float duration) {
    return _fillLevelAnim->PlayAnimFillLevel(duration);
}

engine::Tween LevelNode::DOFillLevel() {
    return FillUp(*_imgCurrentLevel);
}

engine::Tween LevelNode::DOFillBadge() {
    return FillUp(*_imgCurrentBadgeIndicator);
}

void LevelNode::UpdateAdSlot(int indexToPlay) {
    // Halving gives nodes 2 and 3 the same picture number, 1. With index 2 to play, node 3 gets 0
    // and may show its ad, node 5 gets 1 and is curtained, and node 1 gets -1.
    if (HasPicture()) _adSlot->Update(_index / 2 - indexToPlay / 2);
}

void LevelNode::ArmAdSlot() {
    if (HasPicture()) _adSlot->Arm();
}
