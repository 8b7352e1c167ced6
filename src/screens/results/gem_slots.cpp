/*
 * Gathers the current game's gem goals and lays them out in a summary's slots. The goals are a
 * snapshot of the profile's targets and collected counts, and their number selects the
 * arrangement.
 */
#include "screens/results/gem_slots.h"

#include "data/content/gem_collector.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "game/flow/global_variables.h"
#include "presentation/gems/gem_ui.h"

REGISTER_COMPONENT(GemSlots);

std::vector<GemGoal> GemGoal::OfCurrentGame() {
    auto& profile = Kavrin::UserProfileData::Ins();
    const auto& targets = profile.GemModeInfoCur().GemData;
    std::vector<GemGoal> goals;
    // A game without a target table gives an empty list, which callers have to expect.
    if (!targets) return goals;
    for (const auto& [kind, target] : *targets) {
        goals.push_back(
            {profile.GetCurrentGemSpriteIndex() + kind, target, profile.GemModeCollectedCur().Count(kind)});
    }
    return goals;
}

void GemSlots::Place::Describe(engine::Fields& fields) {
    fields("slot", slot)("at", at)("scale", scale);
}

void GemSlots::Describe(engine::Fields& fields) {
    fields("arrangements", _arrangements);
}

void GemSlots::Show(const std::vector<GemGoal>& goals) {
    // Hiding all slots first removes those of an earlier arrangement, and leaves none visible when
    // there are no goals.
    for (engine::Node* slot : GetNode().Children()) slot->SetActive(false);
    if (goals.empty() || _arrangements.empty()) return;

    const GemCollector* gemSet = GlobalVariables::Instance().GetGemCollector();
    // Two goals use entry 1. Five goals with three arrangements use entry 2, the last. The check
    // above keeps the subtraction from wrapping below zero.
    const std::vector<Place>& places = _arrangements[std::min(goals.size(), _arrangements.size()) - 1];
    for (size_t index = 0; index < std::min(places.size(), goals.size()); ++index) {
        engine::Node& slot = *places[index].slot;
        slot.SetActive(true);
        slot.SetAnchoredPosition(places[index].at);
        slot.SetLocalScale(places[index].scale);
        if (auto* holder = slot.Get<engine::Image>(); holder && gemSet)
            holder->SetPicture(gemSet->SpriteHolder());

        auto* gem = slot.GetInChildren<GemUI>(engine::Search::All);
        if (!gem) continue;
        gem->SetGemSprite(goals[index].picture, false);
        // Having 12 of 10 shows 0, not -2.
        gem->SetGemAmount(std::max(goals[index].target - goals[index].collected, 0));
    }
}
