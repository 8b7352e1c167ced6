#pragma once

#include "engine/base/object.h"
#include "engine/base/trace.h"
#include "platform/local/answer_later.h"
#include "platform/support/review.h"

namespace platform {

/// A review flow that succeeds without a screen, as a store's does when it has asked recently.
class LocalReview final : public Review, public engine::Object {
public:
    void RequestFlow(Completion done) override {
        AnswerLater(*this, [this, done] { done({requestError, requestError.empty() ? TOKEN : ""}); });
    }

    void LaunchFlow(const std::string& token, Completion done) override {
        engine::AddTrace("log", "review_launched");
        AnswerLater(*this, [this, token, done] {
            done({token == TOKEN ? launchError : "InvalidRequest", ""});
        });
    }

    /// The error codes with which the two steps end; tests set them.
    std::string requestError, launchError;

private:
    static constexpr const char* TOKEN = "local-review";
};

}  // namespace platform
