#pragma once

#include <string>

#include "screens/language/texts.h"

/// "4d 21h left"
inline std::string DaysAndHoursText(int days, int hours) {
    return FormatTerm("TXT_TIME_REMAINING_DAYS_VALUE_HOME", days, hours);
}

/// "Level 5", for a play button.
inline std::string PlayLevelText(int level) {
    return engine::Translate("TXT_PLAY_LEVEL") + std::to_string(level);
}
