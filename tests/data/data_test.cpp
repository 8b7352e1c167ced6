/*
 * Puts the recording fakes in place of the layers above the data and drives a run through its
 * remote configuration.
 */
#include "data/data_test.h"

#include "data/config/event_schedule.h"
#include "data/content/journey_level_data.h"
#include "platform/local/local_remote_config.h"

void DataTest::Play::SetLevelPlaying(const LevelData& playing, int /*number*/,
                                     const JourneyLevelData& journey) {
    // Only addresses are kept, so the level and the journey must outlive their use through this
    // link.
    level = &playing;
    mode = playing.Mode;
    art = &journey.journeyAsset;
}

void DataTest::OnStarted() {
    engine::Provide<Kavrin::PlayLink>(play = std::make_shared<Play>());
    engine::Provide<Kavrin::ServicesLink>(services = std::make_shared<Services>());
    engine::Provide<CrashReportLog>(log = std::make_shared<Log>());
    engine::Provide<platform::RemoteConfigClient>(
        std::make_shared<platform::LocalRemoteConfig>(Kavrin::EventSchedule::BundledRemoteValues));
}

void DataTest::Fetch() {
    const auto& config = Kavrin::GameConfig::Instance();
    Sorbel::FirebaseRemoteConfigManager::Ins().FirebaseInitialised();
    // A failed wait ends this function but not the test that called it.
    ASSERT_TRUE(WaitUntil([&config] { return config.IsFetchRemoteDone(); }));
}

void DataTest::RestartWithRemote(const std::string& json) {
    // Written first, so that the new run's fetch finds these values.
    WriteFile("remote.json", json);
    Restart();
    Fetch();
}
