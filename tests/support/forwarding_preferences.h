/*
 * Implements the preference interface by handing each call to another store, with arguments and
 * results unchanged. A derived type overrides single methods and leaves the others to that store.
 */
#pragma once

#include "platform/preferences.h"

/// Passes every call on to the store it stands in front of; a test overrides what it watches or breaks.
struct ForwardingPreferences : platform::Preferences {
    // In the initialiser the outer name is the member and the inner one the parameter.
    explicit ForwardingPreferences(platform::Preferences& store) : store(store) {}

    bool HasKey(std::string_view key) const override { return store.HasKey(key); }
    int GetInt(std::string_view key, int fallback) const override { return store.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override {
        return store.GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return store.GetString(key, fallback);
    }
    void SetInt(std::string_view key, int value) override { store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { store.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { store.SetString(key, value); }
    void DeleteKey(std::string_view key) override { store.DeleteKey(key); }
    // The result is the store's own, so a failed save is still seen by the caller.
    bool Save() override { return store.Save(); }
    std::vector<std::filesystem::path> UntoldSetAsideFiles() const override {
        return store.UntoldSetAsideFiles();
    }
    void ForgetSetAsideFiles() override { store.ForgetSetAsideFiles(); }

    // Not owned, so the store must outlive this object. An override can reach it here to pass a
    // call on after looking at it.
    platform::Preferences& store;
};
