#pragma once

#include "core/log/console/log_manager.h"

// Writes to the log window, with the place of the call. For use while debugging: the game's lasting
// lines go through GameLog.
class Log {
public:
    using Tags = std::vector<std::string>;
    using Place = std::source_location;

    static void LogI(const std::string& message, const Tags& tags = {}, Place place = Place::current()) {
        LogIfI(true, message, tags, place);
    }
    static void LogW(const std::string& message, const Tags& tags = {}, Place place = Place::current()) {
        LogIfW(true, message, tags, place);
    }
    static void LogE(const std::string& message, const Tags& tags = {}, Place place = Place::current()) {
        LogIfE(true, message, tags, place);
    }

    static void LogIfI(bool condition, const std::string& message, const Tags& tags = {},
                       Place place = Place::current()) {
        if (condition) LogManager::Instance().AddLog({LogFrame::At(place)}, LogType::Info, message, tags);
    }
    static void LogIfW(bool condition, const std::string& message, const Tags& tags = {},
                       Place place = Place::current()) {
        if (condition) LogManager::Instance().AddLog({LogFrame::At(place)}, LogType::Warning, message, tags);
    }
    static void LogIfE(bool condition, const std::string& message, const Tags& tags = {},
                       Place place = Place::current()) {
        if (condition) LogManager::Instance().AddLog({LogFrame::At(place)}, LogType::Error, message, tags);
    }
};
