#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The social network's client, used only for its application events.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// `finished` runs whether or not the start succeeded; `gameShown` when the client covers or uncovers the
    /// game.
    virtual void Initialise(std::string_view appId, std::function<void()> finished,
                            std::function<void(bool shown)> gameShown) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

}  // namespace platform
