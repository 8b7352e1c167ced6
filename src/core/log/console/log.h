#pragma once

#include "core/log/console/log_manager.h"

/// Writes to the log window, with the place of the call and the calls that led there. For use while
/// debugging: the game's lasting lines go through GameLog.
class Log {
public:
    using Tags = std::vector<std::string>;
    using Place = std::source_location;

    static void LogI(const std::string& message, const Tags& tags = {}, Place place = Place::current());
    static void LogW(const std::string& message, const Tags& tags = {}, Place place = Place::current());
    static void LogE(const std::string& message, const Tags& tags = {}, Place place = Place::current());

    static void LogIfI(bool condition, const std::string& message, const Tags& tags = {},
                       Place place = Place::current());
    static void LogIfW(bool condition, const std::string& message, const Tags& tags = {},
                       Place place = Place::current());
    static void LogIfE(bool condition, const std::string& message, const Tags& tags = {},
                       Place place = Place::current());
};
