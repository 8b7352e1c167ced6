#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/locale/localization.h"
#include "screens/language/panel_change_language.h"

/// The translation of `term` with its placeholders filled.
template <class... Arguments>
std::string TermText(std::string_view term, const Arguments&... arguments) {
    return engine::Format(PanelChangeLanguage::FixRtlParentheses(engine::Translate(term)), arguments...);
}

/// "4d 21h left"
inline std::string DaysAndHoursText(int days, int hours) {
    return TermText("TXT_TIME_REMAINING_DAYS_VALUE_HOME", days, hours);
}

/// "Level 5", for a play button.
inline std::string PlayLevelText(int level) {
    return engine::Translate("TXT_PLAY_LEVEL") + std::to_string(level);
}
