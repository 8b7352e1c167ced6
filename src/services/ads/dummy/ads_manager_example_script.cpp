/*
 * Builds a developer's test screen in code: OnCreate makes one button per ad operation, and each
 * click goes straight to the static operations of AdsManager. Queries write their answer to the
 * log label at once, while shows hand over the same kind of reporter as a callback and write when
 * the ad has ended.
 */
#include <functional>

#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "engine/layout/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

namespace Sorbel {
namespace {

constexpr std::string_view REASON = "example";

// A developer's screen with a button for each operation of the ad façade: `hd/services/ads_example`.
class AdsManagerExampleScript final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields("_list", _list)("_button", _button)("_log", _log);
    }

private:
    void OnCreate() override {
        AddButton("RequestBanner", &AdsManager::RequestBanner);
        AddButton("ShowBanner", &AdsManager::ShowBanner);
        AddButton("HideBanner", &AdsManager::HideBanner);
        AddButton("DestroyBanner", &AdsManager::DestroyBanner);
        // The argument clears the count of failed loads, so a request made by hand starts afresh.
        AddButton("RequestInterstitial", [] { AdsManager::RequestInterstitial(true); });
        AddButton("IsInterstitialLoaded", [this] { Report("Loaded")(AdsManager::IsInterstitialLoaded()); });
        AddButton("ShowInterstitial", [this] { AdsManager::ShowInterstitial(Report("Shown"), REASON); });
        AddButton("RequestRewardBasedVideo", [] { AdsManager::RequestRewardBasedVideo(true); });
        AddButton("IsRewardBasedVideoLoaded",
                  [this] { Report("Loaded")(AdsManager::IsRewardBasedVideoLoaded()); });
        // Some failed shows bring no callback; the label then keeps its previous text.
        AddButton("ShowRewardBasedVideo",
                  [this] { AdsManager::ShowRewardBasedVideo(Report("Rewarded"), REASON); });
    }

    // The operation's name is the button's text and its id.
    void AddButton(const std::string& operation, engine::Action action) {
        auto* button = _button.Instantiate<engine::Button>(_list.Get());
        // Without a button the operation is left out and the rest of the list is still built.
        if (!button) return;
        button->GetNode().SetId(operation);
        if (auto* label = button->GetNode().GetInChildren<engine::Label>()) label->SetText(operation);
        button->OnClick.Connect(*this, std::move(action));
    }

    // The returned function may run long after this call and keeps only a view of the text, so
    // pass a string literal or something else that outlives it.
    std::function<void(bool)> Report(std::string_view what) {
        return engine::Guarded(
            *this, [this, what](bool answer) { _log->SetText(engine::Format("{0}: {1}", what, answer)); });
    }

    engine::Handle<engine::Node> _list;
    engine::Prefab _button;
    engine::Handle<engine::Label> _log;
};

REGISTER_COMPONENT(AdsManagerExampleScript);

}  // namespace
}  // namespace Sorbel
