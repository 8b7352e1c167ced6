#pragma once

#include "platform/support/help_desk.h"

namespace platform {

/// The bundled FAQ; in place of a conversation, a page with the id that support would ask for.
class LocalHelpDesk final : public HelpDesk {
public:
    void Install(std::string_view platformId, std::string_view domain, const Config& config) override;
    void Login(const Config& userData) override;
    void ShowFaq(const Config& config) override;
    void ShowConversation(const Config& config) override;

private:
    bool _installed = false;
    Config _user;
};

}  // namespace platform
