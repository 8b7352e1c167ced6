#pragma once

#include "engine/base/random.h"
#include "support/game_test.h"

/// A short visit to the whole game on a data folder that a FuzzTarget has prepared. It throws at an error in
/// the trace, when nothing answers any more, and when what was saved cannot be started from.
class Tour final : public GameTest {
public:
    /// The input decides the player's choices.
    explicit Tour(std::string_view input);

    using GameTest::data;
    using GameTest::options;
    using GameTest::SetRemote;

    /// The remote value of an event that is on at the time of a tour.
    static nlohmann::json RunningEvent();
    /// The profile of a player who is past the tutorial and has journeys, with these further fields.
    void SeedProfile(const nlohmann::json& fields = nlohmann::json::object()) const;
    void Take();

    /// Buttons that are tapped first, each when it answers. Dialogs in their way are closed.
    std::vector<std::string> route;
    /// Errors that only report the bad data, by a part of their text.
    std::vector<std::string> excused;
    /// Off unless the addresses in the data are known to be this machine's.
    bool online = false;

private:
    void TestBody() override {}
    void StartUp();
    /// False when there was nothing to tap.
    bool Step();
    void PlayOnBoard();
    void CheckErrors();

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    engine::Random _random;
    int _moves = 0;
};
