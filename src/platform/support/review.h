#pragma once

#include <functional>
#include <string>

namespace platform {

/// The store's in-app review flow, in two steps. Answers arrive on the main thread, in a later frame.
class Review {
public:
    struct Answer {
        std::string errorCode;  // empty on success
        std::string token;      // the request's result, to launch the flow with
    };
    using Completion = std::function<void(const Answer&)>;

    virtual ~Review() = default;

    virtual void RequestFlow(Completion done) = 0;
    virtual void LaunchFlow(const std::string& token, Completion done) = 0;
};

}  // namespace platform
