/*
 * Holds scores and steps in memory and turns them into JSON text and back. Loading passes each
 * score through AddScore, so stored entries meet the same rules as new ones: positive, one per
 * day, highest first and no more than the limit.
 */
#include "platform/local/games/games_progress.h"

#include <algorithm>

#include "platform/untrusted_json.h"

namespace platform {

GamesProgress GamesProgress::FromJson(std::string_view text) {
    const auto json = ParseUntrustedJson(text);
    if (!json) return {};
    try {
        GamesProgress progress;
        json->at("steps").get_to(progress._steps);
        for (const auto& board : json->at("scores").items()) {
            for (const auto& entry : board.value()) {
                const auto day = engine::DateTime::Parse(entry.at("day").get<std::string>());
                // An entry whose day cannot be parsed is skipped alone, whereas a missing key or a
                // wrong type throws and discards everything read so far.
                if (day) progress.AddScore(board.key(), entry.at("score").get<std::int64_t>(), *day);
            }
        }
        return progress;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::string GamesProgress::ToJson() const {
    // The empty object is written even without scores, because FromJson requires the key.
    nlohmann::json json{{"steps", _steps}, {"scores", nlohmann::json::object()}};
    for (const auto& [leaderboard, entries] : _scores) {
        for (const Entry& entry : entries) {
            json["scores"][leaderboard].push_back({{"score", entry.score}, {"day", entry.day.ToString()}});
        }
    }
    return json.dump();
}

std::vector<GamesProgress::Entry> GamesProgress::Scores(const std::string& leaderboard) const {
    const auto found = _scores.find(leaderboard);
    return found == _scores.end() ? std::vector<Entry>() : found->second;
}

// Suppose 300 is stored for today: 500 replaces it, 200 changes nothing, and a score already kept
// for another day is ignored.
void GamesProgress::AddScore(const std::string& leaderboard, std::int64_t score, engine::DateTime day) {
    // Comes before the lookup below, which would create an empty list for the board.
    if (score <= 0) return;
    std::vector<Entry>& entries = _scores[leaderboard];
    // The best score is sent again at every start; it stays with the day on which it was made.
    if (std::ranges::find(entries, score, &Entry::score) != entries.end()) return;

    if (const auto sameDay = std::ranges::find(entries, day.Date(), &Entry::day); sameDay != entries.end()) {
        sameDay->score = std::max(sameDay->score, score);
    } else {
        entries.push_back({score, day.Date()});
    }
    // Sorted before cutting, so the lowest score is the one dropped: with 900, 800, 700, 600 and
    // 500 kept, 400 on a new day disappears again.
    std::ranges::sort(entries, std::greater(), &Entry::score);
    entries.resize(std::min(entries.size(), ENTRIES_KEPT));
}

int GamesProgress::Steps(const std::string& achievement) const {
    const auto found = _steps.find(achievement);
    // Stored steps are not checked on loading or setting, so a negative count is read as 0 here.
    return found == _steps.end() ? 0 : std::max(found->second, 0);
}

}  // namespace platform
