#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// These devices are treated as if they were in the European Economic Area.
    std::vector<std::string> testDevicesInEea;
};

/// The privacy-consent client. Answers arrive on the main thread, in a later frame.
class Consent {
public:
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    virtual void UpdateInformation(const ConsentRequest& request, Completion done) = 0;
    /// Answers when the form was dismissed, or at once when none is required.
    virtual void ShowFormIfRequired(Completion done) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void Reset() = 0;
};

}  // namespace platform
