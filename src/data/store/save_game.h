#pragma once

#include <string>
#include <string_view>

namespace Kavrin {
class UserData;
}

/// Moves a record between memory and its entry in the preference store. Every operation throws
/// std::invalid_argument for an empty identifier.
namespace SaveGame {

/// An entry's key, which is also where older versions kept the record as a file.
std::string PathOf(std::string_view identifier);

/// Writes and commits. A record that cannot be turned into text is logged, and its old text stays.
void Save(std::string_view identifier, Kavrin::UserData& record);
/// The two halves of Save.
void Stage(std::string_view identifier, Kavrin::UserData& record);
/// Stages the record only when its text is not the one stored, and says whether it did.
bool StageIfChanged(std::string_view identifier, Kavrin::UserData& record);
void Commit();
/// Tells the player, once until a save has worked again, that progress cannot be saved.
void ReportFailedSave();

/// Reads the entry over the record's defaults, after moving an older version's file into the store.
/// False when there is none or it is unreadable. A text that is unreadable, or has a member that does not
/// fit its field, is first copied to the key "<path>.unreadable" (then ".unreadable-2" and so on), where
/// support can still find it, with an error line in the log and the crash log.
bool Load(std::string_view identifier, Kavrin::UserData& record);

/// The entry as it stands; empty when there is none.
std::string StoredText(std::string_view identifier);

bool Exists(std::string_view identifier);
/// Whether an older version's file of the record is there, and readable, to be moved in by Load.
bool HasOlderFile(std::string_view identifier);
bool ExistsIO(std::string_view identifier);
constexpr bool IOSupported() {
    return false;
}

}  // namespace SaveGame
