#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/component_singletons.h"

namespace engine {
class Button;
}

/// The tracking-authorisation prompt that some systems require. This one does not: the checks answer no and
/// nothing opens the pre-prompt.
class ATTController : public SingletonMonoPersistent<ATTController> {
public:
    static constexpr std::string_view SHOW_ATT_KEY = "ShowATT";
    static constexpr std::string_view CLICKED_SETTING_KEY = "ClickedATTSettingKey";
    static constexpr std::string_view ASKED_DAILY_KEY = "ShowAskingATTDailyKey";

    static ATTController* I() { return Instance(); }

    static std::optional<std::string> iOSSDKVersion() { return std::nullopt; }
    static bool ConditionToShowAskingATT();
    /// Whether the player once pressed allow in the pre-prompt.
    static bool UsedToShowATTNative();
    static void CheckAndTrackEventReaskATT();
    void AskATT() const {}

    void OnClick_Allow();
    /// Not now, ask not to track, and the background.
    static void OnClick_Dismiss();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Node> PopupAskingShowNative, AskingShowNativePart, NotAskingShowNativePart;
    engine::Handle<engine::Button> Background;
    engine::Handle<engine::Button> btnAllow, btnNotNow, btnAskNotToTrack;

protected:
    void OnStart() override;
};
