#pragma once

#include <filesystem>

#include "engine/base/object.h"
#include "platform/analytics/social_network.h"
#include "platform/local/analytics/report_file.h"

namespace platform {

/// Keeps the application events in a file of `folder`. It has no screen, so it never covers the game.
class LocalSocialNetwork final : public SocialNetwork, public engine::Object {
public:
    explicit LocalSocialNetwork(const std::filesystem::path& folder) : _file(folder / "social.jsonl") {}

    void Initialise(std::string_view appId, std::function<void()> finished,
                    std::function<void(bool shown)> gameShown) override;
    bool IsInitialised() const override { return _initialised; }
    void ActivateApp() override { LogAppEvent("app_activated"); }
    void LogAppEvent(std::string_view name) override;

private:
    ReportFile _file;
    bool _initialised = false;
};

}  // namespace platform
