/*
 * Fills the leaderboard and achievement screens from the catalogue and the player's progress. Each
 * Show instantiates one card per item and looks up the card's nodes by name through Piece, so the
 * layouts must contain every name used here. Nothing clears the list beforehand, so Show is meant
 * for a newly opened screen and a second call would add the cards again.
 */
#include "platform/local/games/games_screens.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/locale/culture.h"
#include "engine/locale/localization.h"
#include "engine/locale/plural.h"
#include "engine/ui/label.h"
#include "platform/local/games/games_catalogue.h"
#include "platform/local/games/games_progress.h"

namespace platform {
namespace {

// The named node of a card; throws when the layout lacks it.
engine::Node& Piece(const engine::Node& card, std::string_view name) {
    return *engine::Handle<engine::Node>(card.FindDescendant(name));
}

template <class T>
T& Piece(const engine::Node& card, std::string_view name) {
    // Fails in the same way when the node exists but lacks the component.
    return *engine::Handle<T>(Piece(card, name).Get<T>());
}

std::string DayText(engine::DateTime day) {
    const std::string language = engine::Global<engine::Localization>().LanguageCode();
    // Day, short month name and year are passed as {0}, {1} and {2}; the translated text decides
    // their order.
    return engine::Format(engine::Translate("TXT_GAMES_DATE"), day.Day(),
                          engine::Culture(language).ShortMonthName(day.Month()), day.Year());
}

}  // namespace

REGISTER_COMPONENT(LeaderboardsScreen);
REGISTER_COMPONENT(AchievementsScreen);

void GamesScreen::Describe(engine::Fields& fields) {
    SystemScreen::Describe(fields);
    fields("list", list)("subtitle", subtitle)("card", card);
}

void LeaderboardsScreen::Describe(engine::Fields& fields) {
    GamesScreen::Describe(fields);
    fields("_row", _row);
}

void LeaderboardsScreen::Show(const GamesCatalogue& catalogue, const GamesProgress& progress) {
    for (const GamesCatalogue::Leaderboard& leaderboard : catalogue.leaderboards) {
        engine::Node* board = card.Instantiate(list.Get());
        // Ends the whole fill, leaving the cards made so far; the same holds for a row or an
        // achievement card that cannot be made.
        if (!board) return;
        const std::vector<GamesProgress::Entry> entries = progress.Scores(leaderboard.id);
        Piece<engine::Image>(*board, "icon").SetPicture(leaderboard.icon);
        Piece<engine::Label>(*board, "name").SetTerm(leaderboard.name);
        // The hint needs both an empty board and a text to show; otherwise its node is switched
        // off, since a card may come with it on.
        const bool waiting = entries.empty() && !leaderboard.empty.empty();
        Piece(*board, "empty").SetActive(waiting);
        if (waiting) Piece<engine::Label>(*board, "empty").SetTerm(leaderboard.empty);

        // Scores arrive highest first, so the index gives the rank: index 0 is shown as "1" and
        // alone has the "first" node on.
        for (size_t index = 0; index < entries.size(); ++index) {
            const engine::Node* row = _row.Instantiate(board);
            if (!row) return;
            Piece(*row, "first").SetActive(index == 0);
            Piece<engine::Label>(*row, "rank").SetText(std::to_string(index + 1));
            Piece<engine::Label>(*row, "day").SetText(DayText(entries[index].day));
            Piece<engine::Label>(*row, "score").SetText(std::to_string(entries[index].score));
        }
    }
}

void AchievementsScreen::Show(const GamesCatalogue& catalogue, const GamesProgress& progress) {
    // Unlocking is not stored as such; it follows from the steps reaching the target, for counted
    // and uncounted achievements alike.
    const auto isUnlocked = [&](const auto& item) { return progress.Steps(item.id) >= item.target; };
    // Copied because the reordering below must not touch the catalogue.
    std::vector<GamesCatalogue::Achievement> achievements = catalogue.achievements;
    // Stable, so both groups keep the catalogue's order: with B and D unlocked, A B C D becomes B
    // D A C.
    std::ranges::stable_partition(achievements, isUnlocked);
    subtitle->SetText(engine::Format(engine::Translate("TXT_GAMES_UNLOCKED_COUNT"),
                                     std::ranges::count_if(achievements, isUnlocked), achievements.size()));

    for (const GamesCatalogue::Achievement& achievement : achievements) {
        const engine::Node* item = card.Instantiate(list.Get());
        if (!item) return;
        const int steps = progress.Steps(achievement.id);
        const bool unlocked = isUnlocked(achievement);
        Piece<engine::Image>(*item, "icon").SetPicture(achievement.icon);
        // The card has two icon nodes for the same picture, and both are filled whatever the
        // state.
        Piece<engine::Image>(*item, "locked_icon").SetPicture(achievement.icon);
        Piece<engine::Label>(*item, "name").SetTerm(achievement.name);
        Piece<engine::Label>(*item, "goal")
            .SetText(engine::TranslateCount(achievement.goal, achievement.target));
        Piece(*item, "locked").SetActive(!unlocked);
        Piece(*item, "unlocked").SetActive(unlocked);
        // An achievement that unlocks at once has no steps worth showing, and a finished one no
        // longer needs them.
        Piece(*item, "progress").SetActive(achievement.counted && !unlocked);
        Piece(*item, "bar").SetActive(steps > 0);
        Piece(*item, "bar")
            .SetAnchors({0, 0}, {static_cast<float>(steps) / static_cast<float>(achievement.target), 1});
        Piece<engine::Label>(*item, "steps").SetText(engine::Format("{0}/{1}", steps, achievement.target));
    }
}

}  // namespace platform
