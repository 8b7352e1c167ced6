#pragma once

#include "engine/base/object.h"
#include "engine/base/trace.h"
#include "platform/ads/ad_quality.h"
#include "platform/local/answer_later.h"

namespace platform {

/// Starts when it is given a key, and notes in the trace that it knows the user.
class LocalAdQuality final : public AdQuality, public engine::Object {
public:
    void Start(std::string_view appKey, std::string_view /*logLevel*/,
               std::function<void(const std::optional<Error>&)> finished) override {
        std::optional<Error> error;
        if (appKey.empty()) error = Error{"NoKey", "The application key is empty"};
        AnswerLater(*this, [finished, error] { finished(error); });
    }

    void SetUserId(std::string_view userId) override {
        engine::AddTrace("ad", "quality_user", {{"known", !userId.empty()}});
    }
};

}  // namespace platform
