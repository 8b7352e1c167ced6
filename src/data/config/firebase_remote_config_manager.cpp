/*
 * Answers configuration reads from either the remote client or the built-in table. Until Start has
 * run, or while the force flag is set, the table answers; afterwards the client does, with the
 * table behind it. Start pushes the defaults and then fetches, and a successful fetch is activated
 * before success is announced. Typed JSON values are parsed on demand and kept in two caches, one
 * for each source, so that a switch of source does not mix them.
 */
#include "data/config/firebase_remote_config_manager.h"

#include "core/log/game_log.h"
#include "core/tween/tween.h"
#include "data/config/data_table.h"
#include "engine/assets/fields.h"
#include "engine/base/globals.h"

namespace Sorbel {
namespace {

using Client = platform::RemoteConfigClient;

Client& TheClient() {
    return engine::Service<Client>();
}

void LogTableRead() {
    GameLog::LogC("Kavrin: Get default value");
}

void LogWhyNotFetched(const Client::FetchInfo& info) {
    if (info.status == Client::FetchStatus::Pending) {
        GameLog::LogW("KAVRIN: Latest Fetch call still pending.");
    } else if (info.failureReason == Client::FailureReason::Throttled) {
        GameLog::LogE("KAVRIN: Fetch throttled until " + info.throttledUntil.ToString());
    } else if (info.failureReason == Client::FailureReason::Error) {
        GameLog::LogE("KAVRIN: Fetch failed for unknown reason");
    }
}

}  // namespace

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager() {
    SetRemoteData(engine::LoadAsset<Kavrin::DataTable>(Kavrin::DataTable::BUILT_IN_PATH));
}

FirebaseRemoteConfigManager& FirebaseRemoteConfigManager::Ins() {
    return engine::Global<FirebaseRemoteConfigManager>();
}

void FirebaseRemoteConfigManager::SetRemoteData(std::shared_ptr<const Kavrin::DataTable> table) {
    // A null table becomes an empty one, so the reads can use the pointer without a check.
    _remoteDataDefault = table ? std::move(table) : std::make_shared<const Kavrin::DataTable>();
}

void FirebaseRemoteConfigManager::FirebaseInitialised() {
    Tween::NextFrame(*this, [this] { Start(); });
}

void FirebaseRemoteConfigManager::Start() {
    // The exchange makes later calls do nothing. It also sets _isReady before FetchDataAsync tests
    // it, and from here reads turn to the client.
    if (std::exchange(_isReady, true)) return;
    InitializeRemoteConfig();
    FetchDataAsync();
}

void FirebaseRemoteConfigManager::InitializeRemoteConfig() const {
    TheClient().SetDefaults(_remoteDataDefault->GetAllValue(), [] {
        GameLog::LogC("KAVRIN: Set Default Value Success......");
        GameLog::LogC("KAVRIN: Firebase is Initialized");
    });
}

void FirebaseRemoteConfigManager::FetchDataAsync() {
    // A fetch that did not complete leaves the second flag unset, so a later call may try again.
    if (_isReady && !_isFetchedNewData) FetchRemoteConfig();
}

void FirebaseRemoteConfigManager::FetchRemoteConfig() {
    GameLog::LogC("KAVRIN: Get RemoteConfig Data......");
    TheClient().Fetch(
        engine::Guarded(*this, [this](Client::TaskOutcome outcome) { FetchComplete(outcome); }));
}

void FirebaseRemoteConfigManager::FetchComplete(Client::TaskOutcome outcome) {
    // The outcome only sets the flag and the log text; which signal is raised depends on the
    // status read below.
    switch (outcome) {
        case Client::TaskOutcome::Canceled: GameLog::LogC("KAVRIN: Fetch canceled."); break;
        case Client::TaskOutcome::Faulted: GameLog::LogC("KAVRIN: Fetch encountered an error."); break;
        case Client::TaskOutcome::Completed:
            _isFetchedNewData = true;
            GameLog::LogC("KAVRIN: Fetch completed successfully!");
    }
    const Client::FetchInfo info = TheClient().Info();
    if (info.status != Client::FetchStatus::Success) {
        LogWhyNotFetched(info);
        return OnRemoteFetchFail();
    }
    // Success waits for activation, so listeners read the new values. The guard ties the callback
    // to this object, and the time is copied because info is gone by then.
    TheClient().Activate(engine::Guarded(*this, [this, fetchTime = info.fetchTime] {
        GameLog::LogW(
            engine::Format("KAVRIN: Remote data loaded and ready (last fetch time {0}).", fetchTime));
        OnRemoteFetchSuccess();
    }));
}

int FirebaseRemoteConfigManager::GetInt(std::string_view key) const {
    if (UsesTable()) {
        LogTableRead();
    } else if (const auto value = TheClient().GetLong(key)) {
        // The client's wider number is narrowed to int with no range check.
        return static_cast<int>(*value);
    }
    return GetIntDefault(key);
}

// A remote -5 gives the table's number. That one is not tested again, so a key the table lacks
// still returns -1.
int FirebaseRemoteConfigManager::GetUnsignedInt(std::string_view key) const {
    const int value = GetInt(key);
    return value < 0 ? GetIntDefault(key) : value;
}

int FirebaseRemoteConfigManager::GetIntDefault(std::string_view key) const {
    return _remoteDataDefault->GetInt(key);
}

bool FirebaseRemoteConfigManager::GetBool(std::string_view key) const {
    if (UsesTable()) {
        LogTableRead();
    } else if (const auto value = TheClient().GetBool(key)) {
        return *value;
    }
    return _remoteDataDefault->GetBool(key);
}

std::string FirebaseRemoteConfigManager::GetString(std::string_view key) const {
    // Unlike the numbers, an empty client string is returned as it is, with no second look in the
    // table.
    if (!UsesTable()) return TheClient().GetString(key);
    LogTableRead();
    return _remoteDataDefault->GetString(key);
}

void FirebaseRemoteConfigManager::ShowLogs() const {
    using enum Kavrin::TableEntry::ValueType;
    for (const Kavrin::TableEntry& entry : _remoteDataDefault->entries.array) {
        switch (entry.type) {
            case Bool: GameLog::LogC(engine::Format("Remote:{0}", GetBool(entry.key))); break;
            case Int: GameLog::LogC(engine::Format("Remote:{0}", GetInt(entry.key))); break;
            case Data: break;
            default: GameLog::LogC("Remote:" + GetString(entry.key));
        }
    }
}

// The type is fixed by the first read of a key: asking for it later as another T makes the
// any_cast in the header throw.
std::any& FirebaseRemoteConfigManager::Value(std::string_view key, Parser parse, OnMalformed onMalformed) {
    Cache& cache = UsesTable() ? _dataDefaultCache : _dataCache;
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

    const std::string text = UsesTable() ? _remoteDataDefault->GetString(key) : GetString(key);
    GameLog::LogI("[remote] dataJson:" + text);
    // In table mode the value is cached even if parsing failed, since it then holds its type's
    // defaults. Remote text that fails is not cached, so each read parses it again and falls
    // through to the table's value.
    if (std::any value; parse(text, value) || UsesTable()) return cache[std::string(key)] = std::move(value);

    if (text.empty()) {
        GameLog::LogE(engine::Format("[remote] data from key={0} is null!!! Using default", key));
    } else if (onMalformed == OnMalformed::Log) {
        GameLog::LogE(engine::Format("[remote] data from key={0} format Json is not valid", key));
    }
    return DefaultValue(key, parse);
}

std::any& FirebaseRemoteConfigManager::DefaultValue(std::string_view key, Parser parse) {
    // The lookup creates an empty slot that is parsed just once. Map nodes do not move, so
    // references given out earlier survive new keys.
    std::any& value = _dataDefaultCache[std::string(key)];
    if (!value.has_value()) parse(_remoteDataDefault->GetString(key), value);
    return value;
}

}  // namespace Sorbel
