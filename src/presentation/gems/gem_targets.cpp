/*
 * Shows the gems to collect on the target panel and flies them into the top bar. Show chooses the
 * slots, and _shownSlots keeps that choice for the flight. AppendFlight then queues two stages:
 * the MoveGemStart components move the gems for 0.4 s, and tweens carry them on to the holders in
 * 0.2 s. Shortly before they land an event asks the top bar to draw its real gems, and at the end
 * Hide puts the panel back for the next Show.
 */
#include "presentation/gems/gem_targets.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/widgets/move_gem_start.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "presentation/common/play.h"
#include "presentation/gems/gem_ui.h"
#include "presentation/gems/topbar_gem_mode.h"

using namespace engine;

namespace {

constexpr float PATH_SECONDS = 0.4f;
constexpr float LANDING_SECONDS = 0.2f;
// Just before they land, so that the slots are never seen empty.
constexpr float FILL_SECONDS = 0.19f;

// One gem stands in the middle, two at the sides.
std::vector<size_t> SlotsFor(size_t gemTypes) {
    // Ascending slot numbers keep the targets in order from left to right. With two targets the
    // first goes to slot 0 and the second to slot 2; a fourth target or a later one gets no slot.
    switch (gemTypes) {
        case 0: return {};
        case 1: return {1};
        case 2: return {0, 2};
        default: return {0, 1, 2};
    }
}

}  // namespace

REGISTER_COMPONENT(GemTargets);

void GemTargets::Describe(Fields& fields) {
    fields("gemObj", _gemObj)("gemAnim", _gemAnim)("topbarGemMode", _topbarGemMode);
}

void GemTargets::OnCreate() {
    // Read once, before a flight has moved the gems, since ReverseGemPos returns them to these
    // places.
    for (size_t slot = 0; slot < SLOTS; ++slot)
        _gemAnimBasePos[slot] = _gemObj[slot]->GetNode().LocalPosition();
}

void GemTargets::Show() {
    const GemLevelData::Counts targets = Kavrin::UserProfileData::Ins().GemModeInfoCur().Entries();
    _shownSlots = SlotsFor(targets.size());
    // Advances in step with the slots and can't pass the end, because SlotsFor gives no more slots
    // than there are targets.
    auto target = targets.begin();
    for (const size_t slot : _shownSlots) {
        const auto [gemType, amount] = *target++;
        GemUI& gem = *_gemObj[slot];
        gem.GetNode().SetActive(true);
        gem.SetGemSprite(Play::GemPictureOf(gemType), false);
        gem.SetGemAmount(amount);
    }
}

void GemTargets::Hide() {
    DisableGemPath();
    ReverseGemPos();
    for (const auto& gem : _gemObj) gem->GetNode().SetActive(false);
}

void GemTargets::ScaleText() {
    for (const auto& gem : _gemObj) gem->SetAmountVisible(true);
}

void GemTargets::DisableGemPath() {
    for (const auto& flight : _gemAnim) flight->SetEnabled(false);
}

void GemTargets::ReverseGemPos() {
    for (size_t slot = 0; slot < SLOTS; ++slot) {
        _gemObj[slot]->GetNode().SetLocalPosition(_gemAnimBasePos[slot]);
        _gemObj[slot]->GetNode().SetLocalScale(1);
    }
}

void GemTargets::AppendFlight(const Sequence& sequence, const Owner& owner) {
    sequence.AppendCallback([this] { MoveGemToTopBar(); })
        .AppendInterval(PATH_SECONDS)
        .Append(MoveGem(owner));
}

Sequence GemTargets::MoveGem(const Owner& owner) {
    _topbarGemMode->TopBar();
    return Sequence(owner).AppendCallback([this, owner] { MoveGemFromPathToTopBar(owner); });
}

void GemTargets::UpdateGemHolder() {
    Kavrin::EventDispatch::RaiseEvent(Play::START_GEM_MODE);
}

void GemTargets::MoveGemToTopBar() {
    for (const size_t slot : _shownSlots) {
        _gemObj[slot]->SetAmountVisible(false);
        _gemAnim[slot]->SetEnabled(true);
    }
}

void GemTargets::MoveGemFromPathToTopBar(const Owner& owner) {
    DisableGemPath();
    const std::vector<GemUI*> holders = _topbarGemMode->GetAllGemUI();
    const Sequence landing = Sequence(owner).AppendInterval(LANDING_SECONDS);
    // Pairs the nth gem shown with the nth holder, and stops at the shorter list if the counts
    // differ.
    for (size_t index = 0; index < std::min(_shownSlots.size(), holders.size()); ++index) {
        Node& gem = _gemObj[_shownSlots[index]]->GetNode();
        landing.Join(tween::Move(gem, holders[index]->GetNode().Position(), LANDING_SECONDS));
    }
    // TopbarGemMode answers this event by replacing its slots, 0.01 s before the gems arrive.
    landing.InsertCallback(FILL_SECONDS, UpdateGemHolder);
    landing.OnComplete([this] {
        SoundManager::Instance().Play(SoundManager::SOUND_SET_TARGET_GEM);
        Hide();
    });
}
