#pragma once

#include <string>
#include <string_view>

namespace Kavrin::Server {

/// The game's own server, at the settings GAME_SERVER and BEARER_TOKEN.
class GameServer {
public:
    static GameServer& Instance();

    /// Uploads two stored texts for customer support and returns at once. With no address set, nothing is
    /// sent.
    void SendSave(std::string_view userProfileData, std::string_view dailyChallengeData,
                  std::string_view reason) const;

    /// This device's user id, the same in every run.
    static std::string GetUDID();
};

}  // namespace Kavrin::Server
