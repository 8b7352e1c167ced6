#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/store/record_fields.h"
#include "engine/base/signal.h"
#include "platform/remote_config_client.h"

namespace Kavrin {
struct DataTable;
}

namespace Sorbel {

/// What stands behind RemoteConfig: the defaults table, the one fetch of the run, and the parsed JSON values.
class FirebaseRemoteConfigManager : public engine::Object {
public:
    /// Starts with the table in assets/GameAssets/DataTable.json.
    FirebaseRemoteConfigManager();
    static FirebaseRemoteConfigManager& Ins();

    /// A run raises one of the two, once; success only after the fetched values have been activated.
    engine::Signal<> OnRemoteFetchSuccess;
    engine::Signal<> OnRemoteFetchFail;

    /// Every read answers from the table. The fetch and its announcement still take place.
    bool IsForceUsingRemoteDefault = false;
    bool IsCheckFireBaseCompleted() const { return _isReady; }

    void SetRemoteData(std::shared_ptr<const Kavrin::DataTable> table);
    /// To be called when the analytics service is ready. A frame later the defaults are pushed and the fetch
    /// starts.
    void FirebaseInitialised();
    /// The same at once, for a scene that runs without the start-up object.
    void Start();
    void FetchDataAsync();

    int GetInt(std::string_view key) const;
    /// A negative value is replaced by the table's.
    int GetUnsignedInt(std::string_view key) const;
    int GetIntDefault(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    void ShowLogs() const;

    template <class T>
    T& GetValue(std::string_view key) {
        return std::any_cast<T&>(Value(key, &Parse<T>, OnMalformed::StaySilent));
    }
    template <class T>
    T& GetValueWithValid(std::string_view key) {
        return std::any_cast<T&>(Value(key, &Parse<T>, OnMalformed::Log));
    }
    template <class T>
    T& GetValueDefault(std::string_view key) {
        return std::any_cast<T&>(DefaultValue(key, &Parse<T>));
    }

private:
    enum class OnMalformed { StaySilent, Log };
    using Cache = std::map<std::string, std::any, std::less<>>;
    /// Always leaves a value; false when it could not be read from the text and so has only its defaults.
    using Parser = bool (*)(std::string_view json, std::any& value);

    template <class T>
    static bool Parse(std::string_view json, std::any& value) {
        return RecordFields::FromJson(json, value.emplace<T>());
    }

    bool UsesTable() const { return !_isReady || IsForceUsingRemoteDefault; }
    std::any& Value(std::string_view key, Parser parse, OnMalformed onMalformed);
    std::any& DefaultValue(std::string_view key, Parser parse);
    void InitializeRemoteConfig() const;
    void FetchRemoteConfig();
    void FetchComplete(platform::RemoteConfigClient::TaskOutcome outcome);

    bool _isReady = false;
    bool _isFetchedNewData = false;
    std::shared_ptr<const Kavrin::DataTable> _remoteDataDefault;
    Cache _dataDefaultCache;
    Cache _dataCache;
};

}  // namespace Sorbel
