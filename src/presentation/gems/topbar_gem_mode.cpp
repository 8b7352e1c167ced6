/*
 * Keeps the row of gem slots in step with the game's records. START_GEM_MODE fills it with gems,
 * counts and ticks through InitTopBar; SET_EMPTY_GEM, or a direct call to TopBar, fills it with
 * empty holders. Both throw the old slots away and build new ones, so a slot pointer taken earlier
 * must not be kept across a rebuild. _gemObjectList holds the cloned nodes and _gemUIList their
 * GemUI parts, in the same order.
 */
#include "presentation/gems/topbar_gem_mode.h"

#include "core/events/event_dispatch.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/ui/layout_group.h"
#include "presentation/common/play.h"
#include "presentation/gems/gem_ui.h"

using namespace engine;
using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

namespace {

constexpr size_t MAX_EMPTY_SLOTS = 3;

// With a target of 10, 4 collected leaves 6 and 12 collected leaves 0. A negative count is taken
// as 0.
int StillToCollect(int gemType, int target) {
    return std::max(target - std::max(UserProfileData::Ins().GemModeCollectedCur().Count(gemType), 0), 0);
}

}  // namespace

REGISTER_COMPONENT(TopbarGemMode);

void TopbarGemMode::Describe(Fields& fields) {
    fields("prefabGem", _prefabGem);
}

void TopbarGemMode::OnEnable() {
    EventDispatch::AddEvent(
        *this, [this] { StartRoutine(InitTopBar()); }, Play::START_GEM_MODE);
    EventDispatch::AddEvent(
        *this, [this] { TopBar(); }, Play::SET_EMPTY_GEM);
}

void TopbarGemMode::OnDisable() {
    EventDispatch::RemoveEvent(*this);
}

bool TopbarGemMode::IsInitData() {
    return UserProfileData::Ins().GemModeInfoCur().GemData.has_value();
}

// Looks again each frame until the targets exist. The old slots stay up during the wait, as they
// are removed only after it.
Routine TopbarGemMode::InitTopBar() {
    while (!IsInitData()) co_await NextFrame();
    RemoveSlots();
    for (const auto& [gemType, target] : UserProfileData::Ins().GemModeInfoCur().Entries()) {
        GemUI& slot = AddSlot(gemType, target);
        // FindSlot looks a slot up by this picture number, not by the gem type.
        slot.SetType(Play::GemPictureOf(gemType));
        slot.SetTopBarGem(slot.typeSuffix);
        slot.SetDone(StillToCollect(gemType, target) == 0);
    }
}

void TopbarGemMode::TopBar() {
    RemoveSlots();
    const GemLevelData targets =
        GemLevelData::GetLevelData(UserProfileData::Ins().GetGemAmountTargetJourney());
    for (const auto& [gemType, target] : targets.Entries()) {
        // The target panel has three gems to send, so further targets get no holder.
        if (_gemUIList.size() == MAX_EMPTY_SLOTS) break;
        GemUI& slot = AddSlot(gemType, target);
        slot.SetEmptyGem();
        slot.gemImage->GetNode().SetActive(false);
    }
}

void TopbarGemMode::RemoveSlots() {
    // The list is emptied before the loop starts, so it doesn't hold slots that are being
    // destroyed.
    for (const Handle<Node>& slot : std::exchange(_gemObjectList, {})) {
        slot->SetActive(false);
        slot->Destroy();
    }
    _gemUIList.clear();
}

GemUI& TopbarGemMode::AddSlot(int gemType, int target) {
    Node& slot = _prefabGem->Clone(&GetNode());
    slot.SetActive(true);
    _gemObjectList.emplace_back(slot);
    GemUI& gem = *_gemUIList.emplace_back(slot.GetInChildren<GemUI>(Search::All));
    gem.SetGemAmount(StillToCollect(gemType, target));
    // A gem may be aimed at it in this very frame.
    if (auto* row = GetNode().Get<LayoutGroup>()) row->Arrange();
    return gem;
}

std::vector<GemUI*> TopbarGemMode::GetAllGemUI() const {
    return GetNode().GetAllInChildren<GemUI>();
}

// Gives the first slot with that picture, or null, which GetGemPos and GetGemImg turn into their
// own empty answers.
GemUI* TopbarGemMode::FindSlot(int picture) const {
    const auto slot = std::ranges::find(_gemUIList, picture, [](const auto& gem) { return gem->typeSuffix; });
    return slot == _gemUIList.end() ? nullptr : slot->Get();
}

Vec2 TopbarGemMode::GetGemPos(int picture) const {
    const GemUI* slot = FindSlot(picture);
    return slot ? slot->GetNode().Position() : Vec2(0);
}

Image* TopbarGemMode::GetGemImg(int picture) const {
    const GemUI* slot = FindSlot(picture);
    return slot ? slot->gemImage.Get() : nullptr;
}
