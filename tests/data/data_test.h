/*
 * Gives the data tests a common fixture that runs the data layer on local files and local remote
 * values. Calls that would go up to the game, the services or the crash log land in small fakes,
 * whose public fields a test sets beforehand or reads afterwards. SetUp starts the run and
 * OnStarted registers the fakes; a test then calls Fetch, or RestartWithRemote when it needs other
 * values.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/config/remote_config.h"
#include "data/links.h"
#include "data/records/user_profile_data.h"
#include "platform/preferences.h"
#include "support/local_run.h"

/// The data layer by itself, with the layers above it played by the test.
class DataTest : public testing::Test, public LocalRun {
protected:
    // Answers from plain fields. The current and the last play share one field, so a test cannot
    // set them apart.
    struct Play final : Kavrin::PlayLink {
        GameMode mode = GameMode::Classic;
        GamePlay kind = GamePlay::None;
        engine::DateTime day;
        // Not owned: both pointers refer to data held elsewhere and are null until a level is set.
        const LevelData* level = nullptr;
        const JourneyAsset* art = nullptr;
        bool lastGem = false;
        int themeTutorials = 0;
        // Does nothing until a test puts its own action here.
        engine::Action saveGame = [] {};

        GameMode CurrentMode() const override { return mode; }
        GamePlay CurrentPlay() const override { return kind; }
        GamePlay LastPlay() const override { return kind; }
        engine::DateTime DayPlayed() const override { return day; }
        const LevelData* LevelPlaying() const override { return level; }
        const JourneyAsset* JourneyAssetPlaying() const override { return art; }
        void SetLevelPlaying(const LevelData& playing, int number, const JourneyLevelData& journey) override;
        void SaveRunningGame() override { saveGame(); }
        void SetLastGemSoundEffect(bool isLastGem) override { lastGem = isLastGem; }
        void CheckShowThemeTutorial() override { ++themeTutorials; }
    };

    struct Services final : Kavrin::ServicesLink {
        std::vector<std::string> events;
        // Steps add up by id, starting from zero: 2 and then 3 give 5.
        std::map<std::string, int> achievements;
        float spacing = 0;
        float firstDelay = 0;

        void LogEvent(std::string_view name) override { events.emplace_back(name); }
        void TrackJourneyLevel(int level, int journey) override {
            // The second number is the journey and not a count of levels: level 3 in journey 1 is
            // logged as "level 3 of 1".
            LogEvent(engine::Format("level {0} of {1}", level, journey));
        }
        void IncrementAchievement(std::string_view id, int steps) override {
            achievements[std::string(id)] += steps;
        }
        void SetInterstitialSpacing(float seconds) override { spacing = seconds; }
        void SetInterstitialFirstDelay(float seconds) override { firstDelay = seconds; }
        std::string UserPseudoId() const override { return "pseudo"; }
    };

    struct Log final : CrashReportLog {
        std::vector<std::string> lines;

        void Append(std::string_view line) override { lines.emplace_back(line); }
    };

    // A fixture that must prepare something before the run starts overrides this and calls Start
    // itself.
    void SetUp() override { Start(); }
    void OnStarted() override;

    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }
    static platform::Preferences& Store() { return engine::Service<platform::Preferences>(); }
    /// What the splash does about the remote configuration, up to the end of the fetch.
    void Fetch();
    /// The same in a new run, with these values in remote.json.
    void RestartWithRemote(const std::string& json);

    // Shared with the registered links, so a test sees here what the data layer did through them.
    std::shared_ptr<Play> play;
    std::shared_ptr<Services> services;
    std::shared_ptr<Log> log;
};
