#pragma once

#include "engine/base/object.h"
#include "platform/remote_config_client.h"

namespace platform {

/// The remote-configuration service's stand-in. A fetch always succeeds and brings, each over the one before:
/// the bundled values; the object at the address in the setting "remote_config_url", or its last good answer
/// when there is none now; and remote.json in the data folder. Activated values are kept between runs.
class LocalRemoteConfig final : public RemoteConfigClient, public engine::Object {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// `bundled` is asked at every fetch.
    explicit LocalRemoteConfig(std::function<Values()> bundled);

    void SetDefaults(const Defaults& defaults, std::function<void()> onComplete) override;
    void Fetch(std::function<void(TaskOutcome)> onComplete) override;
    void Activate(std::function<void()> onComplete) override;
    FetchInfo Info() const override { return _info; }

    std::optional<std::int64_t> GetLong(std::string_view key) const override;
    std::optional<bool> GetBool(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

private:
    void Gather(std::string_view served);

    std::function<Values()> _bundled;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
    FetchInfo _info;
};

}  // namespace platform
