#pragma once

#include <string>
#include <string_view>

#include "core/singletons/component_singletons.h"

/// The receiver of push messages. The push module is switched off, so nothing starts it.
class FirebaseMessaging : public SingletonMonoPersistent<FirebaseMessaging> {
public:
    static constexpr std::string_view DidAskedForNotiKey = "DidAskedForNoti";

    static FirebaseMessaging* I() { return Instance(); }
    static bool DidShowAskedForNoti();

    void Init();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message) const { EventOnMessageReceived(message); }

    std::string FirebaseMessagingToken;
    engine::Signal<const std::string&> EventOnTokenReceived, EventOnMessageReceived;
};
