#pragma once

#include <string>

#include "services/ads/advertising_handler.h"

namespace Sorbel {

class AdModules;

/// A rewarded request: probe, block the input, show, and answer with the first report that arrives.
class RewardedFlow : public engine::Object {
public:
    using Callback = AdvertisingHandler::RewardedVideoCallback;

    explicit RewardedFlow(const AdModules& modules) : _modules(modules) {}

    void Request(const Callback& callback, const std::string& reason, bool showErrorMessage);
    void Finish(bool result);
    /// Ends the request without an answer.
    void Abandon();
    static void UnpauseGame();

private:
    void Show(bool showErrorMessage);

    const AdModules& _modules;
    Callback _callback;
    bool _isInCheckInternet = false;
    bool _waitingForRewardVideoCallback = false;
};

}  // namespace Sorbel
