// libFuzzer's entry points, compiled once for each FUZZ_TARGET.

#include <cstdint>
#include <fstream>

#include "fuzz/fuzz_target.h"
#include "fuzz/mutator.h"

namespace {

/// A visit to the whole game takes as long as some thousand loads.
constexpr int PLAYED_ONE_IN = 32;

FuzzTarget& Target() {
    static const auto target = MakeFuzzTarget(FUZZ_TARGET);
    return *target;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Puts the seeds into the corpus, when that is the last argument.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    const std::filesystem::path corpus = (*arguments)[*count - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    for (const std::string& seed : Target().Seeds()) {
        std::ofstream(corpus / ("seed-" + std::to_string(Fingerprint(seed))), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string mutant = Mutator(static_cast<int>(seed)).ChangeValues(std::string(data, data + size));
    return mutant.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    if (Target().Load(input) && Fingerprint(input) % PLAYED_ONE_IN == 0) Target().Play(input);
    return 0;
}
