/*
 * Passes push tokens and messages from the platform client on to this component's own signals once
 * Init has connected them.
 */
#include "services/notifications/firebase_messaging.h"

#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "platform/notifications/push_messages.h"
#include "platform/preferences.h"

REGISTER_COMPONENT(FirebaseMessaging);

bool FirebaseMessaging::DidShowAskedForNoti() {
    // Only a stored 1 counts as asked.
    return engine::Service<platform::Preferences>().GetInt(DidAskedForNotiKey) == 1;
}

void FirebaseMessaging::Init() {
    auto& client = engine::Global<platform::PushMessages>();
    client.tokenReceived.Reconnect(*this, [this](const std::string& token) { OnTokenReceived(token); });
    client.messageReceived.Reconnect(*this,
                                     [this](const std::string& message) { OnMessageReceived(message); });
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) {
    // Stored before the signal is raised, so a listener can already read the new token from the
    // field.
    FirebaseMessagingToken = token;
    EventOnTokenReceived(token);
}
