#pragma once

#include <string>

#include "engine/base/signal.h"

namespace Kavrin {

/// Runs the store's in-app review flow, holding back the return-to-app interstitial meanwhile.
class ReviewGame : public engine::Object {
public:
    static ReviewGame& Instance();

    /// `onFailed` runs once when either step fails.
    void RequestReviewInfo(const engine::Action& onFailed);

private:
    void Finish(const std::string& errorCode, const engine::Action& onFailed);
};

}  // namespace Kavrin
