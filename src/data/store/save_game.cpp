/*
 * Keeps records as JSON text under path keys in the preference store. Save stages the text and
 * then commits: staging replaces the store's entry, and Commit has the store write out what was
 * staged. Load goes the other way, moving an older file in when the entry is empty, reading the
 * text into the record, and setting aside a copy of a text that did not read in full. Commit and
 * ReportFailedSave share one flag, so a run of failed saves shows a single notice.
 */
#include "data/store/save_game.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "core/widgets/floating_message.h"
#include "data/store/record_fields.h"
#include "data/store/user_data.h"
#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/locale/localization.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace SaveGame {
namespace {

constexpr float NOTICE_SECONDS = 4;

platform::Preferences& Store() {
    return engine::Service<platform::Preferences>();
}

/// Whether the player has been told that saving fails, since the last save that worked.
struct SaveFailureTold {
    bool told = false;
};

// The text goes in without its white space and byte-order mark. TextOf begins its texts with that
// mark, so the first StageIfChanged after a move finds a difference even if no field changed. The
// file stays where it is.
void MoveLegacyFileIn(const std::string& path) {
    const auto text = platform::ReadFile(path);
    if (!text) return;
    const auto compact = stored_text::Compact(*text);
    if (!compact) return engine::LogError(engine::Format("{0} is not valid JSON and is ignored", path));
    Store().SetString(path, *compact);
    Commit();
}

// Never over a text kept earlier. Returns the key.
std::string KeepAside(const std::string& path, const std::string& text) {
    std::string key = path + ".unreadable";
    // A key that already holds the same text is used again, so loading one bad entry repeatedly
    // leaves one copy. With other texts under "x.unreadable" and "x.unreadable-2", this one goes
    // to "x.unreadable-3".
    for (int number = 2; Store().HasKey(key) && Store().GetString(key) != text; ++number) {
        key = engine::Format("{0}.unreadable-{1}", path, number);
    }
    Store().SetString(key, text);
    return key;
}

// Nothing, with an error line, when the record cannot be turned into text.
std::optional<std::string> TextOf(std::string_view identifier, Kavrin::UserData& record) {
    // Append throws this for a text that is not UTF-8. The half-built text is dropped here, before
    // it can reach the store.
    try {
        std::string text(stored_text::BYTE_ORDER_MARK);
        RecordFields::WriteObject(text, record, record.TypeName());
        return text;
    } catch (const std::invalid_argument& error) {
        engine::LogError(engine::Format("{0} was not saved: {1}", identifier, error.what()));
        return std::nullopt;
    }
}

// Support looks for these in the crash log, and a developer in the debug log.
void ReportKeptAside(std::string_view line) {
    engine::LogError(line);
    GameLog::LogE(line);
}

}  // namespace

std::string PathOf(std::string_view identifier) {
    if (identifier.empty()) throw std::invalid_argument("identifier");
    // An absolute path is its own key; otherwise, with the folder "/data", "Profile" becomes
    // "/data/Profile".
    if (identifier.starts_with('/')) return std::string(identifier);
    return engine::Format("{0}/{1}", engine::Service<platform::Folders>().persistent.string(), identifier);
}

void Save(std::string_view identifier, Kavrin::UserData& record) {
    Stage(identifier, record);
    Commit();
}

void Stage(std::string_view identifier, Kavrin::UserData& record) {
    const std::string path = PathOf(identifier);
    if (const auto text = TextOf(identifier, record)) Store().SetString(path, *text);
}

bool StageIfChanged(std::string_view identifier, Kavrin::UserData& record) {
    const std::string path = PathOf(identifier);
    const auto text = TextOf(identifier, record);
    // False covers a failed conversion as well as an unchanged record. A missing entry reads as
    // empty and so differs from a record's text, which holds at least the byte-order mark.
    if (!text || *text == Store().GetString(path)) return false;
    Store().SetString(path, *text);
    return true;
}

void Commit() {
    // The store keeps what it could not write and tries again with the next commit, so play goes on.
    if (Store().Save()) {
        engine::Global<SaveFailureTold>().told = false;
    } else {
        ReportFailedSave();
    }
}

void ReportFailedSave() {
    if (!std::exchange(engine::Global<SaveFailureTold>().told, true)) {
        Sorbel::FloatingMessage::ShowMessage(engine::Translate("TXT_CANNOT_SAVE_PROGRESS"), NOTICE_SECONDS);
    }
}

bool Load(std::string_view identifier, Kavrin::UserData& record) {
    const std::string path = PathOf(identifier);
    // Tests for an empty text, not for a missing key, so an entry that is there but blank is also
    // filled from the older file.
    if (Store().GetString(path).empty()) MoveLegacyFileIn(path);
    if (!Store().HasKey(path)) {
        engine::LogWarning(
            engine::Format("The specified identifier ({1}) does not exists. please use Exists () to check "
                           "for existent before "
                           "calling Load.\nreturning the default(T) instance.",
                           path, identifier));
        return false;
    }
    const std::string text = Store().GetString(path);
    const auto misfits = RecordFields::ReadNotingMisfits(text, record);
    if (misfits && misfits->empty()) return true;
    if (!misfits) {
        ReportKeptAside(
            engine::Format("The stored {0} is unreadable; starting from its defaults", identifier));
        if (!text.empty()) KeepAside(path, text);
        return false;
    }
    // The next save overwrites what was not read, so the text as it was goes where support can find it.
    const std::string kept = KeepAside(path, text).substr(path.size());
    ReportKeptAside(
        engine::Format("The stored {0} has members that do not fit, left at their defaults ({1}); "
                       "the text is kept as {0}{2}",
                       identifier, fmt::format("{}", fmt::join(*misfits, "; ")), kept));
    return true;
}

std::string StoredText(std::string_view identifier) {
    return Store().GetString(PathOf(identifier));
}

// Looks in the store alone: a record whose older file has not been moved in yet does not exist
// here.
bool Exists(std::string_view identifier) {
    return Store().HasKey(PathOf(identifier));
}

bool HasOlderFile(std::string_view identifier) {
    const auto text = platform::ReadFile(PathOf(identifier));
    return text && stored_text::Compact(*text);
}

bool ExistsIO(std::string_view identifier) {
    std::error_code error;
    return std::filesystem::exists(PathOf(identifier), error);
}

}  // namespace SaveGame
