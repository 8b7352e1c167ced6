#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "support/temp_folder.h"

/// The whole game on a fresh data folder, played through the Driver's operations. A step that does not
/// come about throws, saying what is on screen instead. An error that the test has not taken fails it,
/// and so does an analytics event that is not in the catalogue.
class PlayTest : public testing::Test, public Driver {
protected:
    void TearDown() override;

    // Before a start

    void SetRemote(const nlohmann::json& values) const { data.Write("remote.json", values.dump()); }
    void SetSettings(const nlohmann::json& values) const { data.Write("settings.json", values.dump()); }
    /// Before the first start: the record as an older version would have left it.
    void SeedRecord(const std::string& name, const nlohmann::json& fields) const {
        data.Write(name, fields.dump());
    }
    /// A player who is past the tutorial and its announcements, with these further profile fields.
    void SeedReturningPlayer(const nlohmann::json& profile = nlohmann::json::object()) const;

    /// Starts the game and stays at the first frame.
    void Launch();
    /// Starts it and waits for the main scene, which on a first run shows the tutorial.
    void LaunchToMain();
    /// Starts it for a returning player, and waits for the home screen.
    void LaunchToHome(const nlohmann::json& profile = nlohmann::json::object());
    /// Closes the game and starts it again on the same data, as far as the main scene.
    void Restart();

    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 30);
    void AwaitScreen(const std::string& name);
    void AwaitDialog(const std::string& name);
    void AwaitNoDialog();
    /// Waits until the button answers and stands still, then taps it.
    void Click(const std::string& id);

    static bool HasButton(const std::string& id);
    /// Whether a visible text contains `part`.
    static bool HasText(const std::string& part);
    bool HasDialog(const std::string& name) const;
    /// What is on screen, for a failure's message.
    std::string Situation() const;

    /// Everything of that kind ("event", "sound", "ad", ...) since the start or ClearTrace, across restarts.
    std::vector<engine::TraceEntry> Traced(const std::string& kind);
    std::vector<std::string> TracedNames(const std::string& kind);
    /// Keeps the errors.
    void ClearTrace();
    std::vector<std::string> TakeErrors();

    TempFolder data;
    LaunchOptions options{.dataFolder = data.Path(), .locale = "en_US", .seed = 1};

private:
    std::vector<engine::TraceEntry>& AllTraced();

    std::vector<engine::TraceEntry> _traced;
};
