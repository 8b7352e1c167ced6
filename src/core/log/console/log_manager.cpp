/*
 * Keeps log entries in the order they arrive and passes each one to the listeners as it is added.
 * Ids rise from 1 and go on rising after Clear, which empties only the list.
 */
#include "core/log/console/log_manager.h"

#include <algorithm>
#include <ranges>

#include "core/time/time_utils.h"
#include "core/utils/core_extensions.h"
#include "engine/base/frame_time.h"

namespace {

// One matching tag is enough: "[scene]|[lobby]" keeps an entry tagged "[LOBBY]". An entry without
// tags passes only for the empty pattern or "*".
bool HasTag(const LogModel& entry, std::string_view pattern) {
    if (pattern.empty() || pattern == "*") return true;
    return std::ranges::any_of(std::views::split(pattern, '|'), [&](auto part) {
        return std::ranges::any_of(entry.tags, [&](const std::string& tag) {
            return Sorbel::CoreExtensions::EqualsIgnoringCase(tag, {part.begin(), part.end()});
        });
    });
}

}  // namespace

LogFrame LogFrame::At(const std::source_location& location) {
    // The compiler gives a signature such as "void Kavrin::Board::Fill(int)".
    std::string name = location.function_name();
    // Without a parenthesis find gives npos, which erase would reject with an exception; the
    // minimum turns that into erasing nothing.
    name.erase(std::min(name.size(), name.find('(')));
    // With no blank, npos + 1 wraps to 0 and the name stays whole. The example becomes
    // "Kavrin::Board::Fill", which the last "::" splits into "Kavrin::Board" and "Fill".
    name.erase(0, name.rfind(' ') + 1);
    const std::size_t colons = name.rfind("::");
    const bool isMember = colons != std::string::npos;
    return {isMember ? name.substr(0, colons) : "", location.file_name(),
            name.substr(isMember ? colons + 2 : 0), static_cast<int>(location.line())};
}

std::int64_t LogManager::Timestamp() {
    return Kavrin::TimeUtils::GetCurrentTime().Ticks() / engine::TimeSpan::TICKS_PER_MILLISECOND;
}

void LogManager::AddLog(std::vector<LogFrame> frames, LogType type, std::string message,
                        std::vector<std::string> tags) {
    const LogModel entry{++_lastId,       engine::Time().frameCount, Timestamp(),      type,
                         std::move(tags), std::move(message),        std::move(frames)};
    // Listeners get the local entry, not the stored one, so their reference holds even if one of
    // them logs again and the vector moves its elements.
    _logModels.push_back(entry);
    _onLogAdded(entry);
    // Called through a copy, so that the listener may remove itself while it runs.
    if (const Listener listener = _onEditorLogAdded) listener(entry);
}

std::vector<LogModel> LogManager::GetLogByTags(std::string_view pattern, std::optional<LogType> type) const {
    std::vector<LogModel> kept;
    std::ranges::copy_if(_logModels, std::back_inserter(kept), [&](const LogModel& entry) {
        // Without a type the entry's own is compared with itself, so every type passes.
        return entry.type == type.value_or(entry.type) && HasTag(entry, pattern);
    });
    return kept;
}

std::string LogManager::CopyLog() const {
    std::string text;
    for (const LogModel& entry : _logModels) {
        text += std::to_string(entry.id) + "    ";
        for (const std::string& tag : entry.tags) text += tag;
        text += "     " + entry.log + '\n';
    }
    return text;
}

void LogManager::AddEditorListener(Listener listener) {
    if (!HasEditorListener()) _onEditorLogAdded = std::move(listener);
}
