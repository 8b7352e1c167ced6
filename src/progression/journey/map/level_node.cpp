#include "progression/journey/map/level_node.h"

#include "data/content/journey_asset.h"
#include "data/content/level_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "platform/ads/ad_placement.h"
#include "progression/journey/map/fill_level_animation.h"
#include "screens/settings/dialog_setting.h"
#include "services/ads/in_game/ads_object_visibility_handler.h"
#include "services/ads/in_game/gadsme_manager.h"

namespace {

constexpr float CURRENT_FILL_SECONDS = 0.3f;

}  // namespace

void LevelNode::Describe(engine::Fields& fields) {
    fields("objLevelIndicator", _levelIndicator)("txtLevel", _txtLevel)("lineProgress", _lineProgress);
    fields("imgCurrentLevel", _imgCurrentLevel)("imgCompletedLevel", _imgCompletedLevel);
    fields("imgBadgeSlot", _imgBadgeSlot)("imgCurrentBadgeIndicator", _imgCurrentBadgeIndicator);
    fields("imgBadge", _imgBadge)("imgMask", _imgMask)("imgLevel", _imgLevel)("decor", _decor);
    fields("_fillLevelAnim", _fillLevelAnim)("MarkerTimeRemain", _markerTimeRemain);
    fields("_gadsmeHandler", _gadsmeHandler)("_numberColor", _numberColor)("_numberColorWon",
                                                                           _numberColorWon);
}

void LevelNode::Assign(int index, const LevelData* level, std::string_view strip) {
    _index = index;
    _levelData = level;
    _txtLevel->SetText(std::to_string(index + 1));
    _imgMask->SetActive(HasPicture());
    if (HasBadge()) {
        _imgBadge->SetPicture(level->badgeEmpty);
        _imgBadgeSlot->SetPicture(level->badgeSlot);
        _imgCurrentBadgeIndicator->SetPicture(level->badgeFill);
    }
    if (HasPicture()) ConnectAdSlot(strip);
    Show(Look::Ahead);
}

bool LevelNode::HasBadge() const {
    return _levelData && _levelData->hasBadge;
}

engine::Vec2 LevelNode::BadgePosition() const {
    return _imgBadge->GetNode().Position();
}

void LevelNode::SetIndicatorSprites(const JourneyLevelIndicatorSpritesSet& sprites) {
    // A journey that brings no markers keeps the template's neutral ones.
    if (!sprites.sprLevelNormal) return;
    _levelIndicator->SetPicture(sprites.sprLevelNormal);
    _imgCurrentLevel->SetPicture(sprites.sprLevelCurrent);
    _imgCompletedLevel->SetPicture(sprites.sprLevelCompleted);
}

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

void LevelNode::SetCurrentFill(float amount) {
    CurrentImage().SetFillAmount(amount);
}

engine::Tween LevelNode::DOFillLine() {
    return _fillLevelAnim->PlayAnimFillLevel();
}

engine::Tween LevelNode::DOFillLine(float duration) {
    return _fillLevelAnim->PlayAnimFillLevel(duration);
}

engine::Tween LevelNode::DOFillCurrent() {
    return engine::tween::Fill(CurrentImage(), 1, CURRENT_FILL_SECONDS).SetEase(engine::Ease::Linear);
}

engine::Image& LevelNode::CurrentImage() const {
    return HasBadge() ? *_imgCurrentBadgeIndicator : *_imgCurrentLevel;
}

void LevelNode::ConnectAdSlot(std::string_view strip) {
    if (!_gadsmeHandler) return;
    engine::Node& slot = _gadsmeHandler->GetNode();
    slot.SetName(engine::Format("{0} {1} {2}", strip, slot.Name(), _index + 1));
    _gadsmeHandler->OnShowImage = [this] { _imgLevel->SetEnabled(true); };
    _gadsmeHandler->OnHideImage = [this] { _imgLevel->SetEnabled(false); };

    const auto setClickable = [this](bool clickable) {
        if (platform::AdPlacement* placement = _gadsmeHandler->GadsmePlacement()) {
            placement->interactable = clickable;
        }
    };
    DialogSetting::OnShow().Connect(*this, [setClickable] { setClickable(false); });
    DialogSetting::OnHide().Connect(*this, [setClickable] { setClickable(true); });
}

void LevelNode::UpdateAdSlot(int indexToPlay) {
    if (!_gadsmeHandler || !HasPicture()) return;
    const bool adsAreOn = GadsmeManager::AdsAreOn();
    const int pairsAhead = _index / 2 - indexToPlay / 2;
    if (adsAreOn && pairsAhead == 0) {
        ArmAdSlot();
        return;
    }
    _gadsmeHandler->SetIsVisible(false);
    _gadsmeHandler->SetVisibleCurtain(adsAreOn && pairsAhead > 0);
    _gadsmeHandler->SetVisibleGadsme(false);
}

void LevelNode::ArmAdSlot() {
    if (_gadsmeHandler && HasPicture() && GadsmeManager::AdsAreOn()) _gadsmeHandler->SetIsVisible(true);
}
