#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Fields;
}

struct AdjustEventData {
    std::string eventName;
    std::string androidToken;
    std::string iosToken;

    void Describe(engine::Fields& fields);
};

/// The configuration asset that gives each milestone its attribution token.
struct AdjustEventMapSO {
    std::vector<AdjustEventData> eventData;

    static const AdjustEventMapSO& Ins();

    /// Empty when the event is not listed.
    std::string GetAndroidToken(std::string_view eventName) const;
    std::string GetIOSToken(std::string_view eventName) const;

    void Describe(engine::Fields& fields);
};
