/*
 * Reads a journey's definition and answers for its titles, levels and badges. Describe loads the
 * fields, with the level list going through a ReadField overload that limits its length, and then
 * deals the badge pictures out to the levels. Titles come from a localization term, from a list
 * with one text per language, or from a numbered term, in that order. Which level was just won or
 * comes next depends on the player's profile, not on the definition.
 */
#include "data/content/journey_level_data.h"

#include "core/log/game_log.h"
#include "core/utils/game_utils.h"
#include "data/content/languages.h"
#include "data/item_at.h"
#include "data/records/user_profile_data.h"
#include "engine/assets/fields.h"
#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/locale/localization.h"

using Kavrin::UserProfileData;

namespace {

constexpr int LAST_TITLE_TERM = 20;

/// A table that stays in English whatever the player chooses.
struct EnglishTexts {
    engine::Localization table;
};

std::string TextOrEmpty(engine::Localization& table, const std::string& term) {
    return table.HasTerm(term) ? table.Translate(term) : std::string();
}

std::string English(const std::string& term) {
    return TextOrEmpty(engine::Global<EnglishTexts>().table, term);
}

std::string TitleTerm(int number) {
    return "TXT_JOURNEY_TITLE_" + std::to_string(number);
}

std::string NumberedTitle(int number) {
    return TextOrEmpty(engine::Global<engine::Localization>(), TitleTerm(number));
}

// Works backwards from an English title to its number, so that the same number can be looked up in
// the player's language.
int NumberOfEnglishTitle(const std::string& title) {
    for (int number = 0; number <= LAST_TITLE_TERM; ++number) {
        if (English(TitleTerm(number)) == title) return number;
    }
    return 0;
}

const LevelData* Played(const LevelData* level) {
    if (!level) GameLog::LogE("Level played out of range");
    return level;
}

}  // namespace

std::string JourneyLevelData::GetTitle(bool specialEvent) const {
    if (!title.empty()) return engine::Translate(title);
    if (TitlesForLanguage.empty()) {
        // The number is that of the journey the player is on, not of this definition, so the title
        // fits only when the two are the same.
        return specialEvent ? std::string() : NumberedTitle(UserProfileData::Ins().currentJourneyEvent);
    }
    // This gives nothing when the list lacks an entry for some language; the first entry, English,
    // then serves as the key to a translation and as the last resort.
    if (auto own = TextInPlayersLanguage(TitlesForLanguage)) return *own;
    const std::string& english = TitlesForLanguage.front();
    const std::string translated = specialEvent ? "" : NumberedTitle(NumberOfEnglishTitle(english));
    return translated.empty() ? english : translated;
}

std::string JourneyLevelData::GetTitleForTracking() const {
    if (title.empty() && TitlesForLanguage.empty()) return {};
    // English is used whatever the player's language is, so one journey keeps one name in
    // analytics. The check above guarantees that front() exists.
    const std::string source = title.empty() ? TitlesForLanguage.front() : English(title);
    return GameUtils::ToLowerAndNoSpace(GameUtils::RemoveSpecialCharacters(source));
}

const LevelData* JourneyLevelData::GetLevel(int level) const {
    return level >= 1 && level <= LevelCount() ? &levelDatas[level - 1] : nullptr;
}

const LevelData* JourneyLevelData::GetLastJourneyPlayed() const {
    // With level 3 to play, the one just won is 2. With level 1 to play, 0 is out of range and the
    // answer is null.
    return Played(GetLevel(UserProfileData::Ins().journeyLevelToPlay - 1));
}

const LevelData* JourneyLevelData::GetCurJourneyPlayed() const {
    return Played(GetLevel(UserProfileData::Ins().journeyLevelToPlay));
}

std::vector<int> JourneyLevelData::GetListBadgePosition() const {
    std::vector<int> positions;
    for (int index = 0; index < LevelCount(); ++index) {
        if (levelDatas[index].hasBadge) positions.push_back(index);
    }
    return positions;
}

void JourneyLevelData::Describe(engine::Fields& fields) {
    fields("UrlBundle", UrlBundle)("VersionBundle", VersionBundle);
    fields("DocummentID", DocummentID)("SheetName", SheetName);
    fields("title", title)("TitlesForLanguage", TitlesForLanguage)("description", description);
    fields("durationInDays", durationInDays)("durationInHours", durationInHours);
    fields("levelDatas", levelDatas)("journeyAsset", journeyAsset)("obstacleSet", obstacleSet);
    // This must stay last: it needs both the levels with their badge flags and the journey's art.
    DealBadgePictures();
}

void ReadField(const engine::FieldValue& value, std::vector<LevelData>& field) {
    // The size is tested before the elements are read: 100 levels pass, 101 do not.
    if (value.IsArray() && value.Size() > JourneyLevelData::MAX_LEVELS) {
        value.Fail(engine::Format("{0} levels; a journey has at most {1}", value.Size(),
                                  JourneyLevelData::MAX_LEVELS));
    }
    // The explicit template argument selects the engine's general reader; a plain ReadField call
    // would choose this overload again and recurse.
    engine::ReadField<LevelData>(value, field);
}

void JourneyLevelData::DealBadgePictures() {
    const JourneyAsset& art = journeyAsset;
    // A slot and its fill belong together, so both lists wrap at the end of the shorter.
    const int slots =
        std::max(1, static_cast<int>(std::min(art.sprBadgeSlot.size(), art.sprBadgeFill.size())));
    int badge = 0;
    for (LevelData& level : levelDatas) {
        // Pictures are dealt by badge, not by level: badges on levels 0, 4 and 7 take pictures 0,
        // 1 and 2.
        if (!level.hasBadge) continue;
        level.badgeEmpty = Kavrin::ItemWrapped(art.sprBadgeEmpty, badge);
        // With 3 slots and 2 fills, `slots` is 2, so four badges use pairs 0, 1, 0, 1 and the
        // third slot stays unused.
        level.badgeSlot = Kavrin::ItemWrapped(art.sprBadgeSlot, badge % slots);
        level.badgeFill = Kavrin::ItemWrapped(art.sprBadgeFill, badge % slots);
        ++badge;
    }
}
