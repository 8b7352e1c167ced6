/*
 * Builds outside addresses from the platform settings and device facts, and hands them to the
 * platform to open. The builders only return text; Open alone acts, and it shows a message on
 * failure.
 */
#include "screens/offers/external_links.h"

#include "core/widgets/floating_message.h"
#include "engine/base/format.h"
#include "engine/locale/localization.h"
#include "platform/address_opener.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace ExternalLinks {
namespace {

constexpr float MESSAGE_SECONDS = 2.5f;

std::string Setting(std::string_view key) {
    return engine::Service<platform::Settings>().GetString(key);
}

const platform::DeviceFacts& Facts() {
    return engine::Service<platform::Device>().Facts();
}

}  // namespace

std::string GroupPage() {
    return Setting("group_address");
}

std::string StorePage() {
    return Setting("store_address") + Facts().applicationIdentifier;
}

std::string FeedbackMail(std::string_view feedback) {
    const platform::DeviceFacts& facts = Facts();
    // The player's text is joined on outside Format, so braces typed by the player are not taken
    // for placeholders.
    const std::string body =
        std::string(feedback) +
        engine::Format(
            "\n\n\n\n\nApp name: {0}\nVersion: {1}\nLanguage: {2}\nModel: {3}\nSystem version: {4}",
            facts.productName, facts.applicationVersion, facts.systemLanguage, facts.model,
            facts.operatingSystem);
    // Subject and body are escaped because a bare "&" in the feedback would end the body early,
    // and line breaks do not belong in an address.
    return "mailto:" + Setting("support_mailbox") + "?subject=" + platform::EscapeUrl("Tessaly - Feedback") +
           "&body=" + platform::EscapeUrl(body);
}

void Open(std::string_view address) {
    if (engine::Service<platform::AddressOpener>().Open(address)) return;
    Sorbel::FloatingMessage::ShowMessage(engine::Translate("TXT_CANNOT_OPEN_ADDRESS"), MESSAGE_SECONDS);
}

}  // namespace ExternalLinks
