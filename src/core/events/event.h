#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Kavrin {

/// Scopes of the bus by enumeration; each stands for its name. Only SetInputBlocker has a payload, a bool.
enum class Event { NONE, CoinChange, EndGame, SetInputBlocker, Lose, HideHintConnector };

struct EventDefines {
    static constexpr const char* CLICK_TAB_EVENT = "ClickTabEvent";
    static constexpr const char* UPDATE_LANGUAGE = "UpdateLanguage";
    static constexpr const char* PLAY_BADGE_MOVE = "PlayBadgeMove";
    static constexpr const char* MOVE_BADGE_TO_LEVEL = "MoveBadgeToLevel";
    static constexpr const char* FINISH_MOVE_BADGE_TO_LEVEL = "FinishMoveBadgeToLevel";
    static constexpr const char* UPDATE_FEATURE_PANEL = "UpdateFeaturePanel";
    static constexpr const char* COMPLETED_ALL_JOURNEY = "CompletedAllJourney";
};

/// One scope or a braced list of them, all texts or all Events. No scope at all means "" or NONE.
struct Scopes {
    Scopes() = default;
    Scopes(const char* name) : names{name} {}
    Scopes(std::string_view name) : names{std::string(name)} {}
    Scopes(const std::string& name) : names{name} {}
    Scopes(Event event) : Scopes(std::initializer_list<Event>{event}) {}
    Scopes(std::initializer_list<std::string> list);
    Scopes(std::initializer_list<Event> list);

    std::vector<std::string> names{""};
    bool enumerated = false;
};

}  // namespace Kavrin
