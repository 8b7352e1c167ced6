#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The help desk, whose screens cover the game as another app would.
class HelpDesk {
public:
    using Config = std::map<std::string, std::string>;

    virtual ~HelpDesk() = default;

    virtual void Install(std::string_view platformId, std::string_view domain, const Config& config) = 0;
    virtual void Login(const Config& userData) = 0;
    virtual void ShowFaq(const Config& config) = 0;
    virtual void ShowConversation(const Config& config) = 0;
};

}  // namespace platform
