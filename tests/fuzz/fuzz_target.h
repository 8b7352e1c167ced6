#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/local_run.h"

/// One kind of outside input. A fault is a crash, a sanitizer's report or an exception.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() const = 0;

    /// Hands the input to the code that reads it, which is quick. True when it is well-formed.
    bool Load(const std::string& input);
    /// Hands it to the whole game, which is then played, closed and started again.
    void Play(const std::string& input);

protected:
    virtual bool OnLoad(const std::string& input) = 0;
    virtual void OnPlay(const std::string& input) = 0;

    /// Running during OnLoad, and kept from one input to the next.
    LocalRun run;
};

/// Throws unless `holds`.
void Require(bool holds, const std::string& what);

/// The same on every machine, so that an input alone decides how it is played.
int Fingerprint(std::string_view input);

std::unique_ptr<FuzzTarget> MakeLinksTarget();
std::unique_ptr<FuzzTarget> MakePacksTarget();
std::unique_ptr<FuzzTarget> MakeRecordsTarget();
std::unique_ptr<FuzzTarget> MakeRemoteValuesTarget();
std::unique_ptr<FuzzTarget> MakeSavedBoardTarget();

/// By the name of its file in targets/. Throws std::out_of_range for any other.
std::unique_ptr<FuzzTarget> MakeFuzzTarget(const std::string& name);
