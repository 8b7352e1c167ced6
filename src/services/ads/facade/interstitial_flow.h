#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "services/ads/advertising_handler.h"

namespace Sorbel {

class AdModules;

/// An interstitial request, from the show to the caller's one answer.
class InterstitialFlow : public engine::Object {
public:
    using Callback = AdvertisingHandler::InterstitialCallback;

    explicit InterstitialFlow(const AdModules& modules) : _modules(modules) {}

    void ShowPaced(Callback callback, std::string_view reason);
    void ShowForced(Callback callback, std::string_view reason);
    void Finish(bool result);

private:
    void Start();
    void QueueAnswer(Callback& pending, bool result);

    const AdModules& _modules;
    Callback _paced, _forced;
    /// Answers a paced caller even if the adapter never reports.
    engine::Tween _release;
};

}  // namespace Sorbel
