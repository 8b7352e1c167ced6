/*
 * Finds special events by id and picks the titles and decorations to show for them. Every look-up
 * goes through GetSpecialEventData, so they share its treatment of unknown and repeated ids. The
 * Describe methods pair the fields with their keys.
 */
#include "data/content/special_event_data.h"

#include <algorithm>

#include "data/content/languages.h"
#include "data/item_at.h"
#include "engine/assets/fields.h"

engine::Picture DecorationSet::GetDecorPrefab(int idx) const {
    // With five pictures, idx 7 gives the one at 2. An empty list gives an empty Picture.
    return Kavrin::ItemWrapped(ListDecorSet, idx);
}

std::string SpecialEventData::GetTitle() const {
    if (TitlesForLanguage.empty()) return {};
    auto title = TextInPlayersLanguage(TitlesForLanguage);
    // The journey's titles are tried before falling back on the event's first title, but not when
    // the event has no titles at all.
    if (!title && JourneyLevelData) title = TextInPlayersLanguage(JourneyLevelData->TitlesForLanguage);
    return title.value_or(TitlesForLanguage.front());
}

// The first match wins. The pointer leads into the list, so it is good only until the list
// changes.
const SpecialEventData* SpecialEventAssets::GetSpecialEventData(std::string_view eventId) const {
    const auto event = std::ranges::find(ListSpecialEventData, eventId, &SpecialEventData::EventID);
    return event == ListSpecialEventData.end() ? nullptr : &*event;
}

int SpecialEventAssets::GetSpecialEventId(std::string_view eventId) const {
    const SpecialEventData* event = GetSpecialEventData(eventId);
    // Of three events the second gives 2; an unknown id gives 3, just as the last event does.
    return static_cast<int>(event ? event - ListSpecialEventData.data() + 1
                                  : std::ssize(ListSpecialEventData));
}

const BadgeSet* SpecialEventAssets::GetBadgeSet(std::string_view eventId) const {
    const SpecialEventData* event = GetSpecialEventData(eventId);
    return event ? &event->BadgeSet : nullptr;
}

void DecorationSet::Describe(engine::Fields& fields) {
    fields("ListDecorSet", ListDecorSet);
}

void TitleMaterial::Describe(engine::Fields& fields) {
    fields("color", color);
    fields("outline", outline);
}

void SpecialEventData::Describe(engine::Fields& fields) {
    fields("EventID", EventID);
    fields("JourneyLevelData", JourneyLevelData);
    fields("BadgeSet", BadgeSet);
    fields("DecorationSet", DecorationSet);
    fields("AwardHolder", AwardHolder);
    fields("TitlesForLanguage", TitlesForLanguage);
    fields("TitleMaterial", TitleMaterial);
    fields("LevelFillLine", LevelFillLine);
    fields("Background", Background);
    fields("PopupBackground", PopupBackground);
    fields("Gate", Gate);
}

void SpecialEventAssets::Describe(engine::Fields& fields) {
    fields("ListSpecialEventData", ListSpecialEventData);
}
