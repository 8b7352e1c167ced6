#include "data/store/local_data.h"

#include <exception>
#include <utility>

#include "core/collections/list_ext.h"
#include "core/log/game_log.h"
#include "data/links.h"
#include "data/store/save_game.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/runtime.h"

namespace Kavrin {
namespace {

const engine::Clock& Clock() {
    return engine::Service<engine::Clock>();
}

}  // namespace

SaveBatch::SaveBatch() {
    ++LocalData::Ins()._openBatches;
}

SaveBatch::~SaveBatch() {
    LocalData& store = LocalData::Ins();
    if (--store._openBatches == 0) store.WriteWhatWaits();
}

LocalData::LocalData() : LastSaveDataTime(Clock().UtcNow()) {
    auto& runtime = engine::Runtime::Current();
    runtime.OnFrame.Connect(*this, [this] { RunPeriodicPass(); });
    runtime.OnFocusChanged.Connect(*this, [this](bool /*focused*/) { ForceSave(); });
    runtime.OnPauseChanged.Connect(*this, [this](bool paused) {
        if (paused) OnPause();
    });
    runtime.OnQuitting.Connect(*this, [this] { SaveAll(true); });
}

LocalData& LocalData::Ins() {
    return engine::Global<LocalData>();
}

void LocalData::Save(UserData& record) {
    SaveTogether({&record});
}

void LocalData::SaveTogether(const std::vector<UserData*>& records) {
    if (LocalData& store = Ins(); store._openBatches > 0) {
        store._isSaveAsked = true;
        return;
    }
    for (UserData* record : records) SaveGame::Stage(record->Name(), *record);
    SaveGame::Commit();
}

void LocalData::SaveAll(bool forced) {
    const SaveBatch together;
    if (!forced) {
        _isChangeWanted = true;
        return;
    }
    ListExt::ForEach(_userDatas, [this](const std::unique_ptr<UserData>& record) {
        SaveGame::Stage(record->Name(), *record);
        _hasStagedWrites = true;
    });
}

void LocalData::WriteWhatWaits() noexcept {
    // It runs in a destructor, perhaps while an exception unwinds, where a throw would end the game.
    try {
        WriteChangedRecords();
        return;
    } catch (const std::exception& error) {
        engine::LogError(engine::Format("The records could not be saved: {0}", error.what()));
    } catch (...) {
        engine::LogError("The records could not be saved");
    }
    // Whatever was not written is still changed in memory or waiting in the store; the next save that is
    // asked for writes it, as after any save that failed.
    _isSaveAsked = true;
    SaveGame::ReportFailedSave();
}

void LocalData::WriteChangedRecords() {
    const bool isAsked = std::exchange(_isSaveAsked, false);
    if (std::exchange(_isChangeWanted, false) || isAsked) {
        ListExt::ForEach(_userDatas, [this](const std::unique_ptr<UserData>& record) {
            _hasStagedWrites |= SaveGame::StageIfChanged(record->Name(), *record);
        });
    }
    // A save that was asked for commits even when nothing has changed, so that what an earlier commit failed
    // to write is tried again.
    if (std::exchange(_hasStagedWrites, false) || isAsked) SaveGame::Commit();
}

void LocalData::ForceSave() {
    SaveAll(true);
    LastSaveDataTime = Clock().UtcNow();
}

UserData& LocalData::Load(std::unique_ptr<UserData> record) {
    if (!SaveGame::Load(EncodeString(record->Name()), *record)) {
        record->OnInit();
        Save(*record);
    }
    UserData& loaded = *_userDatas.emplace_back(std::move(record));
    loaded.OnLoad();
    return loaded;
}

void LocalData::RunPeriodicPass() {
    const engine::DateTime now = Clock().UtcNow();
    if ((now - LastSaveDataTime).TotalMinutes() <= FrequencySaveDataTime) return;
    // First, so that a pass that fails is tried again at the next interval, not at every frame.
    LastSaveDataTime = now;
    // The board and the counters that go with it reach the disk together, or neither does. A pair has put
    // its board into its slot already; what only the pass stores is a board that no pair has touched, such as
    // the one that a new stage deals.
    const SaveBatch together;
    PlayLink::Get().SaveRunningGame();
    SaveAll(false);
}

void LocalData::OnPause() {
    const engine::DateTime now = Clock().Now();
    GameLog::LogC(engine::Format("[@Jorn]: OnApplicationFocus({0}) @ {1:D2}{2:D2} save game board", true,
                                 now.Hour(), now.Minute()));
    // The board and every record reach the disk in one commit, so that a kill in between mixes nothing.
    const SaveBatch together;
    PlayLink::Get().SaveRunningGame();
    ForceSave();
}

}  // namespace Kavrin
