#include "platform/http.h"

#include <curl/curl.h>

namespace platform {

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};  // A length of 0 would make the library look for a terminator.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace platform
