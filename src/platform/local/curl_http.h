#pragma once

#include <chrono>
#include <list>

#include "platform/http.h"

namespace platform {

/// Web requests through libcurl, without threads: they advance when the frame loop says so.
class CurlHttp final : public Http {
public:
    /// While `isOnline` answers false every request fails, those under way included.
    explicit CurlHttp(std::function<bool()> isOnline);
    ~CurlHttp() override;

    void Send(HttpRequest request, Completion onComplete) override;

    /// Moves the transfers on, waiting up to `patience` for one to end.
    void Advance(std::chrono::milliseconds patience);
    /// Runs the completions of those that have.
    void ReportEnded();

private:
    class Transfer;

    void Drive(std::chrono::milliseconds patience);

    std::function<bool()> _isOnline;
    void* _multi = nullptr;  // made by the first request: most runs send none
    std::list<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
