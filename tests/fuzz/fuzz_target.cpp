/*
 * Wraps a target's own handling of an input in the care of its runtime: Play kills it, and the
 * next Load starts it again when it is missing.
 */
#include "fuzz/fuzz_target.h"

#include <map>
#include <stdexcept>

#include "engine/base/random.h"

bool FuzzTarget::Load(const std::string& input) {
    if (!run.runtime) run.Start();
    // What OnLoad finds in the trace then stems from its own input.
    engine::Service<engine::Trace>().entries.clear();
    return OnLoad(input);
}

void FuzzTarget::Play(const std::string& input) {
    run.Kill();  // There is one runtime at a time.
    OnPlay(input);
}

void Require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("Expected " + what);
}

int Fingerprint(std::string_view input) {
    int fingerprint = 0;
    // Feeding the last result into the next draw makes the order of the bytes count. An empty
    // input gives 0.
    for (const char byte : input) fingerprint = engine::Random(fingerprint + byte).Range(0, 1 << 30);
    return fingerprint;
}

std::unique_ptr<FuzzTarget> MakeFuzzTarget(const std::string& name) {
    const std::map<std::string, std::unique_ptr<FuzzTarget> (*)()> makers{
        {"links", MakeLinksTarget},
        {"packs", MakePacksTarget},
        {"records", MakeRecordsTarget},
        {"remote_values", MakeRemoteValuesTarget},
        {"saved_board", MakeSavedBoardTarget},
    };
    return makers.at(name)();
}
