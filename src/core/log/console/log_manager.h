#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/globals.h"
#include "engine/base/signal.h"

enum class LogType { Info, Warning, Error, Assert, Exception, Log };

struct LogTag {
    static constexpr const char* Network = "[NETWORK]";
    static constexpr const char* Scene = "[SCENE]";
    static constexpr const char* Screen = "[SCREEN]";
    static constexpr const char* Lobby = "[LOBBY]";
    static constexpr const char* InGame = "[IN_GAME]";
    static constexpr const char* Performance = "[PERFORMANCE]";
    static constexpr const char* Resource = "[RESOURCE]";
    static constexpr const char* Test = "[TEST]";
};

/// A place in the code.
struct LogFrame {
    static LogFrame At(const std::source_location& location);

    /// The class or namespace of the function.
    std::string reflectedType;
    std::string file;
    std::string function;
    int line = 0;
};

struct LogModel {
    std::int64_t id = 0;
    std::int64_t frame = 0;
    /// Milliseconds of local time since the year 1.
    std::int64_t timestamp = 0;
    LogType type = LogType::Info;
    std::vector<std::string> tags;
    std::string log;
    std::vector<LogFrame> stackFrames;
};

/// Every entry written through Log in this run, for the log window.
class LogManager {
public:
    using Listener = std::function<void(const LogModel&)>;

    static LogManager& Instance() { return engine::Global<LogManager>(); }
    static bool HasInstance() { return engine::FindService<LogManager>() != nullptr; }
    static std::int64_t Timestamp();

    void AddLog(std::vector<LogFrame> frames, LogType type, std::string message,
                std::vector<std::string> tags = {});
    /// The pattern is tags joined by "|", in any letter case; "*" or nothing keeps every entry.
    std::vector<LogModel> GetLogByTags(std::string_view pattern, std::optional<LogType> type = {}) const;
    const std::vector<LogModel>& Entries() const { return _logModels; }
    void Clear() { _logModels.clear(); }
    /// All entries as one text.
    std::string CopyLog() const;

    void AddListener(const engine::Owner& owner, Listener listener) {
        _onLogAdded.Connect(owner, std::move(listener));
    }
    void RemoveListener(const engine::Owner& owner) { _onLogAdded.Disconnect(owner); }
    /// There is room for one; a second is ignored.
    void AddEditorListener(Listener listener);
    void RemoveEditorListener() { _onEditorLogAdded = nullptr; }
    bool HasEditorListener() const { return _onEditorLogAdded != nullptr; }

private:
    std::vector<LogModel> _logModels;
    std::int64_t _lastId = 0;
    engine::Signal<const LogModel&> _onLogAdded;
    Listener _onEditorLogAdded;
};
