#pragma once

#include <string>
#include <string_view>

/// The addresses outside the game, made from the settings, and the one way to open them.
namespace ExternalLinks {

/// Empty when none is set.
std::string GroupPage();
std::string StorePage();
/// A mail to the support mailbox with the player's text and the facts that support needs.
std::string FeedbackMail(std::string_view feedback);

/// Tells the player when nothing can open it.
void Open(std::string_view address);

}  // namespace ExternalLinks
