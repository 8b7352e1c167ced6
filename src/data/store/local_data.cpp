#include "data/store/local_data.h"

#include <algorithm>

#include "core/collections/list_ext.h"
#include "core/log/game_log.h"
#include "data/links.h"
#include "data/store/save_game.h"
#include "engine/base/format.h"
#include "engine/runtime.h"

namespace Kavrin {
namespace {

const engine::Clock& Clock() {
    return engine::Service<engine::Clock>();
}

}  // namespace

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

SaveBatch::SaveBatch() {
    ++LocalData::Ins()._openBatches;
}

SaveBatch::~SaveBatch() {
    LocalData& store = LocalData::Ins();
    if (--store._openBatches == 0 && !store._heldBack.empty()) {
        LocalData::SaveTogether(std::exchange(store._heldBack, {}));
    }
}

void LocalData::HoldBack(UserData& record) {
    if (std::ranges::find(_heldBack, &record) == _heldBack.end()) _heldBack.push_back(&record);
}

void LocalData::Save(UserData& record) {
    if (LocalData& store = Ins(); store._openBatches > 0) return store.HoldBack(record);
    SaveGame::Save(record.Name(), record);
}

void LocalData::SaveTogether(const std::vector<UserData*>& records) {
    if (LocalData& store = Ins(); store._openBatches > 0) {
        for (UserData* record : records) store.HoldBack(*record);
        return;
    }
    for (UserData* record : records) SaveGame::Stage(record->Name(), *record);
    SaveGame::Commit();
}

void LocalData::SaveAll(bool forced) {
    std::vector<UserData*> due;
    ListExt::ForEach(_userDatas, [&](const std::unique_ptr<UserData>& record) {
        if (forced || record->dirty) due.push_back(record.get());
    });
    if (!due.empty()) SaveTogether(due);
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
    SaveAll(false);
    LastSaveDataTime = now;
}

void LocalData::OnPause() {
    const engine::DateTime now = Clock().Now();
    GameLog::LogC(engine::Format("[@Jorn]: OnApplicationFocus({0}) @ {1:D2}{2:D2} save game board", true,
                                 now.Hour(), now.Minute()));
    PlayLink::Get().SaveRunningGame();
    ForceSave();
}

}  // namespace Kavrin
