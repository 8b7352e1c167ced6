/*
 * Opens the help pages as SystemScreen overlays once Install has run; before that, ShowFaq and
 * ShowConversation do nothing. Login only keeps the data that ShowConversation falls back on.
 */
#include "platform/local/support/local_help_desk.h"

#include "engine/base/format.h"
#include "engine/base/trace.h"
#include "engine/ui/label.h"
#include "platform/local/system_screen.h"

namespace platform {

void LocalHelpDesk::Install(std::string_view /*platformId*/, std::string_view /*domain*/,
                            const Config& /*config*/) {
    _installed = true;
}

void LocalHelpDesk::Login(const Config& userData) {
    _user = userData;
    engine::AddTrace("log", "help_desk_login");
}

void LocalHelpDesk::ShowFaq(const Config& /*config*/) {
    if (_installed) SystemScreen::Open("hd/services/faq");
}

void LocalHelpDesk::ShowConversation(const Config& config) {
    const SystemScreen* screen = _installed ? SystemScreen::Open("hd/services/contact") : nullptr;
    const engine::Node* body = screen ? screen->GetNode().FindDescendant("body") : nullptr;
    // The label's own text is the pattern for the id, and an id in config wins over the one from
    // Login.
    if (auto* label = body ? body->Get<engine::Label>() : nullptr) {
        label->SetText(
            engine::Format(label->Text(), config.contains("userId") ? config.at("userId") : _user["userId"]));
    }
}

}  // namespace platform
