#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "data/store/user_data.h"
#include "engine/base/date_time.h"
#include "engine/base/object.h"

namespace Kavrin {

/// While one lives, saves wait. When the last one ends, a save that was asked for writes every record whose
/// text is not the one stored, as it stands then, in one commit: what changes in several steps reaches the
/// disk whole, and beside no older text of another record. Its end never throws: a write that fails there is
/// logged and told as a failed save.
class [[nodiscard]] SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

/// The record store. It loads each record once and keeps it for the run, and writes them all when the game
/// gains or loses focus, is paused or quits. Every few minutes in between it writes the running game and the
/// records that changed, so that a crash loses minutes of play at most.
class LocalData : public engine::Object {
public:
    static constexpr float FrequencySaveDataTime = 5;  // minutes between two periodic passes

    /// Records are stored as plain text, in every kind of build.
    static constexpr bool useEncode = false;
    static constexpr bool encodeInEditor = false;

    LocalData();
    static LocalData& Ins();

    /// A record that does not exist yet is made with its defaults and written at once.
    template <std::derived_from<UserData> T>
    static T& Get() {
        LocalData& store = Ins();
        for (const auto& record : store._userDatas) {
            if (auto* wanted = dynamic_cast<T*>(record.get())) return *wanted;
        }
        return static_cast<T&>(store.Load(std::make_unique<T>()));
    }

    /// Waits for the end of the SaveBatches that live.
    static void Save(UserData& record);
    /// In one commit; waits for the end of the SaveBatches that live.
    static void SaveTogether(const std::vector<UserData*>& records);
    static std::string EncodeString(std::string_view identifier) { return std::string(identifier); }

    /// Unless forced, only the dirty records: those whose text is not the one stored. Records are changed in
    /// place from everywhere, so their text is the one witness of a change that none of them can miss.
    void SaveAll(bool forced);
    void ForceSave();
    /// Runs every frame. Once more than FrequencySaveDataTime has passed since the last save of every
    /// record, it puts the running game into its slot and writes the dirty records, all in one commit.
    void RunPeriodicPass();

    engine::DateTime LastSaveDataTime;  // UTC
    std::string UserMoney;
    int UserLevel = 0;

private:
    friend class SaveBatch;

    UserData& Load(std::unique_ptr<UserData> record);
    /// The end of the last SaveBatch. A failure to write is logged and told as a failed save.
    void WriteWhatWaits() noexcept;
    void WriteChangedRecords();
    void OnPause();

    std::vector<std::unique_ptr<UserData>> _userDatas;  // in the order of loading
    // While a batch lives.
    int _openBatches = 0;
    bool _isSaveAsked = false;     // by Save or SaveTogether
    bool _isChangeWanted = false;  // by SaveAll, not forced
    bool _hasStagedWrites = false;
};

}  // namespace Kavrin
