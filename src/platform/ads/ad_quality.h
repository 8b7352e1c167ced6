#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The client that watches the quality of the ads each user is shown.
class AdQuality {
public:
    struct Error {
        std::string name;
        std::string message;
    };

    virtual ~AdQuality() = default;

    virtual void Start(std::string_view appKey, std::string_view logLevel,
                       std::function<void(const std::optional<Error>&)> finished) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace platform
