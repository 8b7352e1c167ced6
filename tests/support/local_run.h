#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/trace.h"
#include "engine/runtime.h"
#include "support/temp_folder.h"

/// A runtime with the local platform on a data folder of its own, which can be closed and started again.
/// It has no scene and none of the game's wiring.
class LocalRun {
public:
    LocalRun() = default;
    virtual ~LocalRun() = default;
    LocalRun(const LocalRun&) = delete;
    LocalRun& operator=(const LocalRun&) = delete;

    void Start();
    /// As the window's close button does.
    void Close();
    /// Ends the run without a chance to save records.
    void Kill() { runtime.reset(); }
    void Restart();

    void Wait(double seconds);
    /// False when it does not hold after half a minute of frames.
    bool WaitUntil(const std::function<bool()>& condition);

    /// Both inside the data folder.
    void WriteFile(const std::filesystem::path& name, const std::string& bytes) const {
        data.Write(name, bytes);
    }
    std::string FileBytes(const std::filesystem::path& name) const { return data.Read(name); }

    /// The names in this run's trace.
    std::vector<std::string> Traced(std::string_view kind) const;

    TempFolder data;
    std::filesystem::path folder = std::filesystem::canonical(data.Path());
    /// A Thursday.
    std::shared_ptr<engine::SteppedClock> clock =
        std::make_shared<engine::SteppedClock>(engine::DateTime(2026, 3, 5, 10));
    std::unique_ptr<engine::Runtime> runtime;

protected:
    virtual void OnStarted() {}
};
