/*
 * Picks the rule that applies to a player from banded lists, and names the JSON members that fill
 * those lists. Banded lookups go through FindLast, which takes the last entry whose condition
 * holds, so lists must ascend for the nearest lower bound to win. Lookups that return pointers
 * point into the object's own vectors and hold only while that vector is unchanged. The ListFields
 * methods pair members with JSON names, and those texts must match the stored data.
 */
#include "data/config/remote_values.h"

#include <algorithm>

#include "data/store/record_fields.h"
#include "engine/base/format.h"

namespace Kavrin {
namespace {

// Searches from the back: with bands starting at 0, 10 and 20 and a value of 15, it skips 20 and
// returns the band at 10. Null when nothing matches or the list is empty.
template <class T, class Predicate>
const T* FindLast(const std::vector<T>& items, Predicate matches) {
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? nullptr : &*found;
}

// The last band that applies; when none does, the first; a default one when there are no bands.
template <class T, class Predicate>
T ChooseBand(const std::vector<T>& bands, Predicate applies, T fallback = {}) {
    if (const T* band = FindLast(bands, applies)) return *band;
    return bands.empty() ? fallback : bands.front();
}

}  // namespace

// Null outside the list, so idx 2 of two bundles gives null. IOSBundle plays no part in the
// lookup.
const JourneyBundle* JourneyMasterBundleConfig::GetJourneyBundle(int idx) const {
    return idx >= 0 && idx < GetNumBundle() ? &AndroidBundle[idx] : nullptr;
}

// There is no fallback to the first band here: a highestStage below every FromHighestStage gives
// null, which callers must handle.
const PairOnStageList* PairOnHighestStageData::GetPairOnStageData(int highestStage) const {
    const auto* band = FindLast(PairOnHighestStages,
                                [=](const auto& each) { return each.FromHighestStage <= highestStage; });
    return band ? &band->ListPairOnStage : nullptr;
}

// With rules {1, 27} and {5, 30}, stage 7 gives 30, and stage 0, below both, gives the first
// rule's 27. An empty list gives MIN_NUMBERS. The range is checked in IsValid, not here.
int ListNumbersPerStage::GetNumTile(int stage) const {
    const auto applies = [=](const NumbersPerStageRule& rule) { return rule.stage <= stage; };
    return ChooseBand(ListNumberOnStage, applies, {.number = MIN_NUMBERS}).number;
}

bool ListNumbersPerStage::IsValid() const {
    // all_of is true for an empty list, so emptiness has to be ruled out first.
    return !ListNumberOnStage.empty() && std::ranges::all_of(ListNumberOnStage, [](const auto& rule) {
        return rule.number >= MIN_NUMBERS && rule.number <= MAX_NUMBERS;
    });
}

int NumbersPerStage::GetNumberTile(int highestStage, int stage) const {
    const auto applies = [=](const ListNumbersPerStage& band) {
        return band.FromHighestStage <= highestStage;
    };
    // Chooses twice: the band by highestStage, then the rule inside it by stage. With no bands,
    // the default one has no rules, so the result is MIN_NUMBERS.
    return ChooseBand(Data, applies).GetNumTile(stage);
}

bool NumbersPerStage::IsValid() const {
    return !Data.empty() && std::ranges::all_of(Data, &ListNumbersPerStage::IsValid);
}

std::vector<GamePlay> ReviveConfig::GetDesiredModes() const {
    std::vector<GamePlay> modes;
    if (journey) modes.push_back(GamePlay::Journey);
    // GamePlay::None stands for classic play here. That no mode is wanted shows as an empty list
    // instead.
    if (classic) modes.push_back(GamePlay::None);
    if (daily) modes.push_back(GamePlay::Daily);
    if (specialEvent) modes.push_back(GamePlay::SpecialEvent);
    return modes;
}

std::string ReviveConfig::ToString() const {
    return engine::Format("freecontinue = {0}, journey = {1}, classic = {2}, daily = {3}, specialEvent = {4}",
                          freecontinue, journey, classic, daily, specialEvent);
}

// A UDID match anywhere in the list beats a UserPseudoID match, even one in an earlier entry.
const SupportStageClassicUser* SupportStageClassic::GetSupportStageClassicUser(
    std::string_view udid, std::string_view pseudoId) const {
    const auto findBy = [this](std::string SupportStageClassicUser::*member, std::string_view id) {
        const auto user = std::ranges::find(Users, id, member);
        // An empty id matches nobody; otherwise it would find the first user whose field was left
        // blank.
        return id.empty() || user == Users.end() ? nullptr : &*user;
    };
    const auto* user = findBy(&SupportStageClassicUser::UDID, udid);
    return user ? user : findBy(&SupportStageClassicUser::UserPseudoID, pseudoId);
}

int TimeBetweenAddRow2::GetTimePacing(double dayPassed) const {
    const auto applies = [=](const TimeBetweenPacing& band) {
        // A band with pacing below 1 is passed over, and a negative start_day counts as 0. With
        // {0, 240}, {3, 180} and {7, 0}, day 8.5 skips the last band and gives 180.
        return band.pacing >= 1 && std::max(band.start_day, 0) <= dayPassed;
    };
    return ChooseBand(adFrequency, applies).pacing;
}

void AudioAdsSetting::ListFields(RecordFields& field) {
    field("enable", enable);
    field("start_day", start_day);
    field("pacing", pacing);
}

void UnlockedAchievement::ListFields(RecordFields& field) {
    field("value", value);
    field("time", time);
}

void JourneyBundle::ListFields(RecordFields& field) {
    field("BundleUrl", BundleUrl);
    field("BundleVersion", BundleVersion);
}

void JourneyMasterBundleConfig::ListFields(RecordFields& field) {
    field("AndroidBundle", AndroidBundle);
    field("IOSBundle", IOSBundle);
}

void JourneyRemoteConfig::ListFields(RecordFields& field) {
    field("AndroidData", AndroidData);
    field("AndroidVersion", AndroidVersion);
    field("IOSData", IOSData);
    field("IOSVersion", IOSVersion);
}

void LevelRemoteConfig::ListFields(RecordFields& field) {
    JourneyRemoteConfig::ListFields(field);
    field("IsUsingRemoteAndroid", IsUsingRemoteAndroid);
    field("IsUsingRemoteIOS", IsUsingRemoteIOS);
}

void PairOnStage::ListFields(RecordFields& field) {
    field("stage", stage);
    field("pair", pair);
}

void PairOnStageList::ListFields(RecordFields& field) {
    // Adds a level of nesting: the pairs sit under "array" inside "ListPairOnStage", not directly
    // in it.
    field("array", array);
}

void PairOnStageData::ListFields(RecordFields& field) {
    field("ListPairOnStage", ListPairOnStage);
}

void PairOnHighestStage::ListFields(RecordFields& field) {
    field("FromHighestStage", FromHighestStage);
    field("ListPairOnStage", ListPairOnStage);
}

void PairOnHighestStageData::ListFields(RecordFields& field) {
    field("PairOnHighestStages", PairOnHighestStages);
}

void NumbersPerStageRule::ListFields(RecordFields& field) {
    field("stage", stage);
    field("number", number);
}

void ListNumbersPerStage::ListFields(RecordFields& field) {
    field("FromHighestStage", FromHighestStage);
    field("ListNumberOnStage", ListNumberOnStage);
}

void NumbersPerStage::ListFields(RecordFields& field) {
    field("Data", Data);
}

void ReviveConfig::ListFields(RecordFields& field) {
    field("freecontinue", freecontinue);
    field("journey", journey);
    field("classic", classic);
    field("daily", daily);
    field("specialEvent", specialEvent);
}

void SupportStageClassicUser::ListFields(RecordFields& field) {
    field("UDID", UDID);
    field("UserPseudoID", UserPseudoID);
    field("Stage", Stage);
    field.Counter("Score", Score);
    field("Version", Version);
}

void SupportStageClassic::ListFields(RecordFields& field) {
    field("Users", Users);
}

void TimeBetweenPacing::ListFields(RecordFields& field) {
    field("start_day", start_day);
    field("pacing", pacing);
}

void TimeBetweenAddRow2::ListFields(RecordFields& field) {
    field("adFrequency", adFrequency);
}

}  // namespace Kavrin
