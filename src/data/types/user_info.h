#pragma once

#include <string>

class RecordFields;

/// The boosters left and the scores of the games being played; kept in the profile as GameplaySaved.
struct UserInfo {
    int NumAdds = 0;
    int NumHints = 0;
    int ClassicBestScore = 0;
    int ClassicCurrentScore = 0;
    int ScoreModeCurrentScore = 0;  // plain and daily play
    int ScoreJourneyModeCurrentScore = 0;
    int ScoreEventModeCurrentScore = 0;
    int BlockModeCurrentScore = 0;  // plain and journey play
    int BlockEventModeCurrentScore = 0;

    /// The score-mode and block-mode counters of the current kind of play.
    int CurrentScore() const;
    void SetCurrentScore(int score);
    int CurrentBlockScore() const;
    void SetCurrentBlockScore(int score);

    /// Puts `info` into the profile, then saves the profile, the daily challenges and the special event.
    static void Save(const UserInfo& info);
    static UserInfo& LoadDataClassic();

    std::string ToString() const { return {}; }
    void ListFields(RecordFields& field);
};
