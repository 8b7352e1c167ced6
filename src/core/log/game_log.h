#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/format.h"
#include "engine/base/type_name.h"

/// Where GameLog's lines go: the crash report's breadcrumbs. The application provides it.
class CrashReportLog {
public:
    virtual ~CrashReportLog() = default;
    virtual void Append(std::string_view line) = 0;
};

/// The game's diagnostic lines. The level only documents the caller's intent: all write alike, and a
/// line that the crash report cannot take yet is lost.
class GameLog {
public:
    /// In front of a message: a text, or an object that stands for the name of its type.
    struct Tag {
        template <class Source>
        Tag(const Source& source) {
            if constexpr (std::is_convertible_v<Source, std::string_view>) {
                text = source;
            } else {
                text = engine::TypeName(typeid(source));
            }
        }
        std::string text;
    };

    static void LogI(std::string_view text) { Write(text); }
    static void LogW(std::string_view text) { Write(text); }
    static void LogE(std::string_view text) { Write(text); }
    static void LogC(std::string_view text) { Write(text); }

    static void LogI(const Tag& tag, const engine::FormatArgument& message) { Write(tag, message); }
    static void LogW(const Tag& tag, const engine::FormatArgument& message) { Write(tag, message); }
    static void LogE(const Tag& tag, const engine::FormatArgument& message) { Write(tag, message); }

    /// Verbose tracing, which the crash report has no room for: these write nothing.
    static void LogIFormat(std::string_view /*format*/, const auto&... /*arguments*/) { Prepare(); }
    static void LogWFormat(std::string_view /*format*/, const auto&... /*arguments*/) { Prepare(); }
    static void LogEFormat(std::string_view /*format*/, const auto&... /*arguments*/) { Prepare(); }
    static void StartView(std::string_view /*viewName*/) { Prepare(); }
    static void StopView(std::string_view /*viewName*/) { Prepare(); }

private:
    /// The first use restricts the engine's own log to errors.
    static void Prepare();
    static void Write(std::string_view text);
    static void Write(const Tag& tag, const engine::FormatArgument& message);
};
