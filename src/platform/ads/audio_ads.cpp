/*
 * Turns the reason an audio ad closed into fixed text that does not depend on the enumerators'
 * order or numbers.
 */
#include "platform/ads/audio_ads.h"

namespace platform {

std::string_view ReasonName(AudioCloseReason reason) {
    switch (reason) {
        case AudioCloseReason::Completed: return "Completed";
        case AudioCloseReason::Expired: return "Expired";
        case AudioCloseReason::UserClosed: return "UserClosed";
        case AudioCloseReason::VolumeChanged: return "VolumeChanged";
        case AudioCloseReason::UserCancelled: return "UserCancelled";
        case AudioCloseReason::RemovedByApp: return "RemovedByApp";
        case AudioCloseReason::Other: return "Other";
    }
    // A value outside the enum gives an empty text, so callers get no error.
    return "";
}

}  // namespace platform
