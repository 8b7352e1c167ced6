#pragma once

#include <string>

#include "engine/base/signal.h"

namespace platform {

/// The events of the push-message client. Nothing raises them on a desktop, which has no push channel.
struct PushMessages {
    engine::Signal<const std::string&> tokenReceived, messageReceived;
};

}  // namespace platform
