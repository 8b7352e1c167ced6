// Builds a content pack from a folder; see docs/player-data.md.

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/packs/pack_writer.h"

// The handler covers the whole body, so a standard exception from collecting, writing or checking
// ends as a message and status 1.
int main(int argc, char** argv) try {
    std::filesystem::path folder;
    std::filesystem::path output;
    CLI::App options("Builds a Tessaly content pack from a folder of JSON assets and SVG pictures.");
    options.add_option("folder", folder, "One JSON file at its top, the pack's journey or level collection")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("pack", output, "The zip file to write")->required();
    CLI11_PARSE(options, argc, argv);

    const auto entries = platform::CollectPackEntries(folder);
    platform::WritePack(entries, output);
    // Opens the written file with the game's own reader, so the limits are the game's. A pack that
    // it refuses is removed, so no unusable file is left behind.
    if (!platform::ContentPack::Open(output)) {
        std::filesystem::remove(output);
        throw std::runtime_error("the pack would be too large for the game to open");
    }
    // The first entry is named and the others are counted: five entries print "4 more files".
    fmt::print("{}: {} and {} more files\n", output.string(), entries.front().name, entries.size() - 1);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tessaly-pack: %s\n", error.what());
    return 1;
}
