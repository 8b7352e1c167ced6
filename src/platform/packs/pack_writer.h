#pragma once

#include <filesystem>
#include <vector>

#include "platform/packs/content_pack.h"

namespace platform {

// Both throw std::runtime_error with one line that names what is wrong.

/// The JSON and SVG files below `folder`, named by their paths inside it. The one JSON file directly in the
/// folder comes first, which makes it the asset that the pack is about.
std::vector<ContentPack::Entry> CollectPackEntries(const std::filesystem::path& folder);

/// The same entries always give the same bytes.
void WritePack(const std::vector<ContentPack::Entry>& entries, const std::filesystem::path& file);

}  // namespace platform
