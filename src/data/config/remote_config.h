#pragma once

#include <string>
#include <string_view>

#include "data/config/firebase_remote_config_manager.h"
#include "data/config/remote_defines.h"
#include "data/config/remote_values.h"
#include "data/config/special_event.h"

/// The tunable values: from the built-in table until the service is ready, from the service afterwards.
namespace Sorbel::RemoteConfig {

inline bool IsForceUsingDefault() {
    return FirebaseRemoteConfigManager::Ins().IsForceUsingRemoteDefault;
}
inline void FetchData() {
    FirebaseRemoteConfigManager::Ins().FetchDataAsync();
}
inline void ShowLogs() {
    FirebaseRemoteConfigManager::Ins().ShowLogs();
}

inline int GetInt(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetInt(key);
}
inline int GetUnsignedInt(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetUnsignedInt(key);
}
inline int GetIntDefault(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetIntDefault(key);
}
inline bool GetBool(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetBool(key);
}
inline std::string GetString(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetString(key);
}

/// A JSON value, parsed once and shared by all readers for the rest of the run. One that is missing or
/// malformed is replaced by the table's, and a key that the table lacks too gives a T with its defaults.
template <class T>
T& GetValue(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetValue<T>(key);
}

/// The same, but a malformed value is logged.
template <class T>
T& GetValueWithValid(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetValueWithValid<T>(key);
}

template <class T>
T& GetValueDefault(std::string_view key) {
    return FirebaseRemoteConfigManager::Ins().GetValueDefault<T>(key);
}

}  // namespace Sorbel::RemoteConfig
