/*
 * The first instance registers itself in a global handle and stays across scenes; a later one
 * finds it there and destroys its own node. Links come from the device's signal and from the
 * launch address, and both go through onDeepLinkActivated.
 */
#include "screens/startup/process_deep_link_mngr.h"

#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "platform/device.h"

REGISTER_COMPONENT(ProcessDeepLinkMngr);

namespace {

constexpr std::string_view EVENT_LINK = "tessalydl://event";
constexpr std::string_view JOURNEY_LINK = "tessalydl://journey";

engine::Handle<ProcessDeepLinkMngr>& Listener() {
    return engine::Global<engine::Handle<ProcessDeepLinkMngr>>();
}

}  // namespace

ProcessDeepLinkMngr* ProcessDeepLinkMngr::Instance() {
    return Listener().Get();
}

void ProcessDeepLinkMngr::OnCreate() {
    if (Instance()) {
        GetNode().Destroy();
        return;
    }
    Listener() = this;
    auto& device = engine::Service<platform::Device>();
    device.OnLink.Connect(*this, [this](const std::string& url) { onDeepLinkActivated(url); });
    if (!device.LaunchLink().empty()) onDeepLinkActivated(device.LaunchLink());
    GetNode().KeepAcrossScenes();
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    const std::string_view address = std::string_view(url).substr(0, url.find('?'));
    if (address == EVENT_LINK) IsDeepLinkEvent = true;
    if (address == JOURNEY_LINK) IsDeepLinkJourney = true;
}
