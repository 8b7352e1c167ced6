/*
 * Gives sign-in and screen results a text form through two overloads, chosen by the type of the
 * status passed in.
 */
#include "platform/games/games_service.h"

namespace platform {

std::string_view StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    // The switch has no default, so compilers that check enum switches can warn about an unhandled
    // status.
    return "";
}

std::string_view StatusName(ScreenStatus status) {
    switch (status) {
        case ScreenStatus::Valid: return "Valid";
        case ScreenStatus::InternalError: return "InternalError";
        case ScreenStatus::NotAuthorized: return "NotAuthorized";
        case ScreenStatus::UserClosedUI: return "UserClosedUI";
        case ScreenStatus::UiBusy: return "UiBusy";
    }
    return "";
}

}  // namespace platform
