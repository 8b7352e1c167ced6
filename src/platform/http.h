#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Takes a response's body piece by piece, for downloads that do not belong in memory.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// Answering false stops the transfer with an error.
    virtual bool ReceiveData(std::string_view data) = 0;
    virtual void ReceiveContentLength(std::int64_t contentLength) = 0;
    /// The whole body has arrived.
    virtual void CompleteContent() = 0;
    /// From 0 to 1.
    virtual float GetProgress() const = 0;
};

struct HttpRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    /// With fields the request is a URL-encoded form POST; without, a GET.
    Pairs form{};
    Pairs headers{};
    /// 0 waits for as long as it takes.
    double timeoutSeconds = 0;
    /// A longer body fails the request.
    std::int64_t maxBodyBytes = std::int64_t{4} << 20;
    /// When set it receives the body, and the response's stays empty.
    std::shared_ptr<DownloadHandler> downloadHandler{};
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body{};
    /// Empty on success. A status of 400 or more is an error too.
    std::string error{};

    bool Ok() const { return error.empty(); }
};

/// Web requests, http and https only, with certificates checked and redirects followed.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Returns at once; `onComplete` runs in a later frame on the main thread, or never if the game closes
    /// first.
    virtual void Send(HttpRequest request, Completion onComplete) = 0;
};

/// Percent-encodes everything but letters, digits and "-._~", for use inside an address.
std::string EscapeUrl(std::string_view text);

}  // namespace platform
