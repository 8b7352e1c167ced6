/*
 * Hands each message to LogManager with a stack whose first frame comes from the source location
 * and whose other frames are the names of the callers above it.
 */
#include "core/log/console/log.h"

#include "engine/debug/call_stack.h"

namespace {

// `returnAddress` lies in the function at `place`, so the logging calls themselves are left out.
void Write(LogType type, const std::string& message, const Log::Tags& tags, Log::Place place,
           const void* returnAddress) {
    // Only this first frame has a file and a line. The callers added below carry just a function
    // name, and their line stays 0.
    std::vector<LogFrame> frames{LogFrame::At(place)};
    for (std::string& caller : engine::CallersAbove(returnAddress)) {
        frames.emplace_back().function = std::move(caller);
    }
    LogManager::Instance().AddLog(std::move(frames), type, message, tags);
}

}  // namespace

// The return address has to be taken here and passed on: taken inside Write, it could lie in this
// class instead of in the calling code.
void Log::LogI(const std::string& message, const Tags& tags, Place place) {
    Write(LogType::Info, message, tags, place, __builtin_return_address(0));
}

void Log::LogW(const std::string& message, const Tags& tags, Place place) {
    Write(LogType::Warning, message, tags, place, __builtin_return_address(0));
}

void Log::LogE(const std::string& message, const Tags& tags, Place place) {
    Write(LogType::Error, message, tags, place, __builtin_return_address(0));
}

// A false condition saves the stack walk and the entry, but the caller has already built the
// message by then.
void Log::LogIfI(bool condition, const std::string& message, const Tags& tags, Place place) {
    if (condition) Write(LogType::Info, message, tags, place, __builtin_return_address(0));
}

void Log::LogIfW(bool condition, const std::string& message, const Tags& tags, Place place) {
    if (condition) Write(LogType::Warning, message, tags, place, __builtin_return_address(0));
}

void Log::LogIfE(bool condition, const std::string& message, const Tags& tags, Place place) {
    if (condition) Write(LogType::Error, message, tags, place, __builtin_return_address(0));
}
