#pragma once

#include <chrono>
#include <list>

#include "platform/http.h"

namespace platform {

// Web requests through libcurl, without threads: they advance when Pump is called.
class CurlHttp final : public Http {
public:
    // While `isOnline` answers false every request fails, those under way included.
    explicit CurlHttp(std::function<bool()> isOnline);
    ~CurlHttp() override;

    void Send(HttpRequest request, Completion onComplete) override;

    // Moves the transfers on, waiting up to `patience` for one to end, and reports those that have.
    void Pump(std::chrono::milliseconds patience);
    bool IsIdle() const { return _transfers.empty(); }

private:
    class Transfer;

    void Drive(std::chrono::milliseconds patience);

    std::function<bool()> _isOnline;
    void* _multi = nullptr;  // made by the first request: most runs send none
    std::list<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
